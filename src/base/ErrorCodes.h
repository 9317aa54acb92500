#pragma once
// Error codes returned by operations all over the program (0 = success).
// Code n is shown in the error box as string 400 + n (n < 100) or
// 500 + (n - 100) (n >= 101); a dialog that reads several fields adds
// 1000 x the field number, and the box shows such a code as message n % 1000.
#include <cstdint>

namespace zv {

using ErrorCode = int;

namespace err {
inline constexpr ErrorCode kOk = 0;
inline constexpr ErrorCode kNoEntiendo = 1;           // a character or construct not understood
inline constexpr ErrorCode kNoSeEncontro = 2;         // nothing found
inline constexpr ErrorCode kPocaMemoria = 3;          // out of memory
inline constexpr ErrorCode kNoHayEspacio = 4;         // an array is full
inline constexpr ErrorCode kNoHayGraficas = 5;        // no picture on the clipboard
inline constexpr ErrorCode kDatosInconsistentes = 6;  // grammar violated, inconsistent input
inline constexpr ErrorCode kIniNoGuardado = 7;        // defaults file not written
inline constexpr ErrorCode kVersiones = 8;            // incompatible file version or kind
inline constexpr ErrorCode kNadaQueHacer = 9;         // empty input
inline constexpr ErrorCode kNadaQueMostrar = 10;
inline constexpr ErrorCode kNoSePuedeAbrir = 11;      // file cannot be opened
inline constexpr ErrorCode kNoSePuedeGuardar = 12;    // file cannot be written; a cancelled input
inline constexpr ErrorCode kValorPositivo = 14;
inline constexpr ErrorCode kSeleccioneAlgo = 15;
inline constexpr ErrorCode kCambioIntervalo = 16;
inline constexpr ErrorCode kFueraDeLimites = 17;      // value out of range
inline constexpr ErrorCode kNoPuedoEditar = 18;
inline constexpr ErrorCode kNoPuedoCopiar = 19;
inline constexpr ErrorCode kDemasiadoGrande = 20;
inline constexpr ErrorCode kIniEquivocado = 21;
inline constexpr ErrorCode kImagenPerdida = 22;
inline constexpr ErrorCode kSeleccioneDos = 23;
inline constexpr ErrorCode kFaltanDatos = 24;         // missing input
inline constexpr ErrorCode kPorLoMenosUno = 25;
inline constexpr ErrorCode kPorLoMenosDos = 26;
inline constexpr ErrorCode kSinAutorizacion = 27;
inline constexpr ErrorCode kSinProteccion = 28;
inline constexpr ErrorCode kProtegido = 29;
inline constexpr ErrorCode kNoConcuerda = 30;
inline constexpr ErrorCode kDemasiadosArgumentos = 101;
inline constexpr ErrorCode kFaltaParentesis = 108;
inline constexpr ErrorCode kSeEstaEditando = 111;     // an equation dialog is open on an item: the inventory waits
inline constexpr ErrorCode kFaltaIgual = 112;
inline constexpr ErrorCode kDemasiado = 116;
inline constexpr ErrorCode kNoPuedoDerivar = 117;     // "derivar" on an item that is not a compiled curve or implicit curve
inline constexpr ErrorCode kCannotSwap = 119;         // a swap would put an item before an item it is built from
inline constexpr ErrorCode kEtiquetaDuplicada = 122;
inline constexpr ErrorCode kNoHayCasosX = 140;
inline constexpr ErrorCode kNoHayCasosY = 141;
inline constexpr ErrorCode kSoloAZ = 144;
}  // namespace err

// The string-table number of the message of an error code (field part removed).
inline int ErrorStringNumber(ErrorCode code) {
    const int n = code % 1000;
    return n > 100 ? 500 + (n - 100) : 400 + n;
}

}  // namespace zv
