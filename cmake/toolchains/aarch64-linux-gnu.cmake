# Cross build for 64-bit ARM Linux: Debian's cross compiler (g++-aarch64-linux-gnu), and the
# libraries of Debian's multiarch packages (libfoo-dev:arm64, in /usr/lib/aarch64-linux-gnu).
# The programs run here under qemu-user, which finds the ARM64 C library and loader in the
# cross compiler's folder (-L); CTest and the tests start them through it.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

find_program(RUMBALIS_QEMU_AARCH64 qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${RUMBALIS_QEMU_AARCH64} -L /usr/aarch64-linux-gnu)

# The multiarch packages bring an ARM64 C library of their own (libc6:arm64), which must not be
# mixed with the cross compiler's loader that qemu starts (-L): a program that starts a thread
# would hang. The programs built here look for their libraries in the cross compiler's folder
# first. (rumbalis-cli, linked statically, loads none.)
set(CMAKE_BUILD_RPATH /usr/aarch64-linux-gnu/lib)
