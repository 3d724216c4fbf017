# mbed TLS's crypto library for the web, compiled from Debian's source package
# (VELLOMIR_WEB_MBEDTLS_SOURCE) with its default configuration.
file(GLOB mbedcrypto_sources ${VELLOMIR_WEB_MBEDTLS_SOURCE}/library/*.c)
# The crypto library only: TLS and certificates are not needed.
list(FILTER mbedcrypto_sources EXCLUDE REGEX "/(ssl|x509|net_sockets|debug|pkcs11|mps_)[^/]*\\.c$")
add_library(web_mbedcrypto STATIC ${mbedcrypto_sources})
target_include_directories(web_mbedcrypto SYSTEM PUBLIC ${VELLOMIR_WEB_MBEDTLS_SOURCE}/include)
target_compile_options(web_mbedcrypto PRIVATE -w)
