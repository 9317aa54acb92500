/*
 * Checks the string table: error messages stored at 400 plus their code, empty strings for every
 * unlisted code from 1 to 144, sample texts of the main frame and its windows, single-byte storage
 * in the program's code page, and the About box lines. Expected texts are UTF-8 and are compared
 * after Cp1252ToUtf8 converts the stored bytes.
 */
#include "resources/Resources.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/Cp1252.h"

namespace {

// In the error test the code is added to 400; in the other tests it is the string number itself.
struct Message {
    int code;
    const char* text;
};

// Error code n is shown as string 400 + n.
const Message kMessages[] = {
    {1, "no entiendo"}, {2, "no se encontró"}, {3, "problemas... poca memoria!"}, {4, "no hay espacio"},
    {5, "no hay gráficas en el portapapeles"}, {6, "datos inconsistentes"}, {7, "archivo ini no guardado"},
    {8, "versiones incompatibles!"}, {9, "nada que hacer"}, {10, "nada que mostrar"},
    {11, "no se puede abrir el archivo"}, {12, "no se puede guardar el archivo"}, {14, "valor positivo?"},
    {15, "seleccione algo"}, {16, "cambió el intervalo"}, {17, "fuera de límites"}, {18, "no puedo editar"},
    {19, "no puedo copiar"}, {20, "demasiado grande"}, {21, "archivo ini equivocado"},
    {22, "la imagen se perdió al cerrar la ventana"}, {23, "seleccione dos"}, {24, "faltan datos"},
    {25, "necesita por lo menos uno"}, {26, "necesita por lo menos dos"}, {27, "sin autorización"},
    {28, "sin protección"}, {29, "protegido"}, {30, "no concuerda"},
    {101, "demasiados argumentos"}, {102, "no puedo integrar esto"}, {103, "no puedo reflejar esto"},
    {104, "no cambió el signo"}, {106, "no puedo aproximar esto"}, {107, "sólo de primer grado"},
    {108, "falta paréntesis"}, {109, "no hay suficientes ejemplos"}, {110, "tipos incompatibles"},
    {111, "se está editando"}, {112, "falta ="}, {113, "verifique la sintaxis"},
    {114, "encontré un vector cero"}, {115, "demasiado cercano"}, {116, "demasiado"},
    {117, "no puedo derivar esto"}, {118, "demasiado lejos"}, {119, "cannot swap these"},
    {122, "etiqueta duplicada"}, {130, "colición!"}, {140, "no hay casos de X"}, {141, "no hay casos de Y"},
    {142, "perfecto!"}, {143, "trate otra vez?"}, {144, "a ... z sólo"},
};

TEST(StringTable, ErrorMessagesByCode) {
    std::set<int> listed;
    for (const auto& m : kMessages) {
        // For example, code 2 reads string 402.
        EXPECT_EQ(zv::Cp1252ToUtf8(zv::res::String(400 + m.code)), m.text) << "code " << m.code;
        listed.insert(m.code);
    }
    // Codes without a message have no string, so nothing stale is ever shown.
    for (int code = 1; code <= 144; ++code) {
        // Codes missing from kMessages, such as 13 or 105, must give empty strings at 413 and 505.
        if (!listed.contains(code)) {
            EXPECT_EQ(zv::res::String(400 + code), "") << "code " << code;
        }
    }
}

TEST(StringTable, TextsOfTheMainFrameAndItsWindows) {
    const Message rows[] = {
        {25, "ayuda.txt"}, {29, "sinnombre"}, {153, "indefinido"}, {156, "dominio"}, {157, "rango"},
        {205, "adivinar mi ecuación"}, {297, "ayuda zentavo"}, {298, "acerca de Zentavo"},
        {309, "Agradecemos sus comentarios y sugerencias"}, {999, "PLOTICON"}, {1440, "versión compilado"},
        {1441, "enero"}, {1444, "abril"}, {1449, "septiembre"}, {1452, "diciembre"},
    };
    // Only the listed numbers are checked; the neighbouring month strings are not.
    for (const auto& row : rows) EXPECT_EQ(zv::Cp1252ToUtf8(zv::res::String(row.code)), row.text) << row.code;
}

// The expected literal is raw bytes and is compared without conversion, so the test fails if the
// table held UTF-8.
TEST(StringTable, TextsAreHeldInTheProgramsCodePage) {
    // "ó" is one byte, 0xF3, in memory.
    EXPECT_EQ(zv::res::String(205), "adivinar mi ecuaci\xF3n");
}

TEST(StringTable, AboutBoxLinesAreFilledAndItsCreditsEnd) {
    // String 313 is expected to be empty, so the lines run from 300 through 312 with no gap.
    for (int n = 300; n <= 312; ++n) EXPECT_FALSE(zv::res::String(n).empty()) << n;
    // The About box lists 310, 311 ... up to the first empty string.
    EXPECT_EQ(zv::res::String(313), "");
    // Where the program is kept is said in words, not as an address.
    for (int n = 300; n <= 312; ++n) EXPECT_EQ(zv::res::String(n).find("http"), std::string::npos) << n;
}

}  // namespace
