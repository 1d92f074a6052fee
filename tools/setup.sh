# Shared by ./play and ./test: installs what is missing (Debian), then configures and builds.
# Sourced, not run.

ORVANTE_PACKAGES=(cmake g++ pkg-config libsdl2-dev libfluidsynth-dev libfreetype-dev libpng-dev
  libcairo2-dev fonts-dejavu-core fonts-vlgothic fluid-soundfont-gm libinstpatch-dev libgtest-dev
  libbenchmark-dev libinih-dev xvfb xdotool python3 clang libclang-rt-14-dev appstream desktop-file-utils)

orvante_install() {
  local missing=()
  for p in "${ORVANTE_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

orvante_build() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
}
