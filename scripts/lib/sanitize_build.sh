# Sourced by the sanitizer scripts: configures build-sanitize/ with AddressSanitizer and
# UndefinedBehaviorSanitizer (any undefined behaviour stops the program) and builds the targets
# given. Needs `root`.
configure_sanitize_build() {
  source "$root/scripts/lib/compiler_cache.sh"
  cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=None -DNUMBERRUN_BENCH=OFF "${cache_launcher[@]}" \
    -DCMAKE_CXX_FLAGS="-O1 -g1 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=undefined" >/dev/null
  ninja -C "$root/build-sanitize" "$@"
}
