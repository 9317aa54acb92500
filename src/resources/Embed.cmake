# cmake -DROOT=<src/resources> -DOUT=<generated .cpp> -P Embed.cmake
# Writes a C++ source that holds the bytes of every resource file, keyed by
# its path relative to ROOT. The output is replaced only when it changes.
file(GLOB_RECURSE files RELATIVE ${ROOT}
  ${ROOT}/strings.txt ${ROOT}/menus/*.txt ${ROOT}/dialogs/*.txt ${ROOT}/texts/*.txt ${ROOT}/icons/*.svg)
list(SORT files)

set(arrays "")
set(table "")
set(index 0)
foreach(file IN LISTS files)
  file(READ ${ROOT}/${file} hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND arrays "const unsigned char kFile${index}[] = {${bytes}0};\n")
  string(APPEND table "    {\"${file}\", std::string_view(reinterpret_cast<const char*>(kFile${index}), ${size})},\n")
  math(EXPR index "${index} + 1")
endforeach()

set(source "// Generated from the files of src/resources; do not edit.
#include \"resources/EmbeddedData.h\"

namespace zv::res {
namespace {
${arrays}
const EmbeddedFile kFiles[] = {
${table}    {\"\", std::string_view()},
};
}  // namespace

std::span<const EmbeddedFile> EmbeddedFiles() {
    return std::span<const EmbeddedFile>(kFiles, ${index});
}

}  // namespace zv::res
")
file(WRITE ${OUT}.tmp "${source}")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.tmp)
