# embed_file(TARGET FUNCTION FILE) compiles FILE into TARGET as
#     std::span<const unsigned char> pellavint::FUNCTION();
function(embed_file target function file)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    file(READ ${file} bytes HEX)
    string(REGEX REPLACE "(..)" "0x\\1," bytes "${bytes}")
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${function}.cpp)
    file(CONFIGURE OUTPUT ${source} @ONLY CONTENT [[
#include <span>
namespace pellavint {
std::span<const unsigned char> @function@() {
    static const unsigned char bytes[] = {@bytes@};
    return bytes;
}
}
]])
    target_sources(${target} PRIVATE ${source})
endfunction()
