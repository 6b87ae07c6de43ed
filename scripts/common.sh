# Sourced by the scripts beside it, which then run from the top of the project.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# The presets build with Ninja. make is CMake's default, which README.md's commands and a host's own build use.
readonly BUILD_PACKAGES=(g++ cmake make ninja-build libboost-dev libbson-dev)
readonly TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev)
readonly CLANG_PACKAGES=(clang libclang-rt-dev)

# Installs those of the given Debian packages that are missing.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "No apt-get here, so these are taken to be installed: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
build() {
    cmake --preset "$1" --log-level=WARNING
    cmake --build "build/$1" --target "${2:-all}"
}

# run_tests PRESET
run_tests() {
    ctest --test-dir "build/$1" --parallel "$(nproc)" --output-on-failure --no-tests=error --timeout 600
}
