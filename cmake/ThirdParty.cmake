# Imported targets for the Debian libraries the project links, so every module names them the same way.

pkg_check_modules(LUA REQUIRED IMPORTED_TARGET lua5.4)
find_library(LPEG_STATIC liblua5.4-lpeg.a REQUIRED)
find_library(CJSON_STATIC liblua5.4-cjson.a REQUIRED)
add_library(gc_lua INTERFACE)
target_link_libraries(gc_lua INTERFACE PkgConfig::LUA)
add_library(gc_lua_lpeg INTERFACE)
target_link_libraries(gc_lua_lpeg INTERFACE ${LPEG_STATIC} gc_lua)
add_library(gc_lua_cjson INTERFACE)
target_link_libraries(gc_lua_cjson INTERFACE ${CJSON_STATIC} gc_lua)

find_package(CURL REQUIRED)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
find_package(OpenSSL REQUIRED)
find_package(BZip2 REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(ZLIB REQUIRED)
# Debian builds cpp-httplib as a library; its pkg-config file carries the matching defines.
pkg_check_modules(CPPHTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
add_library(gc_httplib INTERFACE)
target_link_libraries(gc_httplib INTERFACE PkgConfig::CPPHTTPLIB Threads::Threads)

# Targets: gc_lua gc_lua_lpeg gc_lua_cjson CURL::libcurl PkgConfig::LIBZIP OpenSSL::Crypto BZip2::BZip2
#          PNG::PNG JPEG::JPEG ZLIB::ZLIB gc_httplib
