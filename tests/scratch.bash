# Shared by the headless script tests (sourced after bin and data are set): a scratch copy of the
# data folder in $tmp/d (without a player's settings), removed when the test ends, and the reading
# of a run's stats.
source "$(dirname "${BASH_SOURCE[0]}")/../tools/scratch_data.bash"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
scratch_data "$data" "$tmp/d"

# modes STATS: the modes the run went through, in order, one line.
modes() { grep -o '"modes": \[[^]]*\]' "$1" | grep -o '"mode": [0-9]*' | awk '{print $2}' | tr '\n' ' '; }

# first_mode STATS MODE AFTER: the first frame after AFTER on which MODE began, or nothing.
first_mode() {
  grep -o '{"frame": [0-9]*, "mode": [0-9]*}' "$1" | tr -dc '0-9 \n' |
    awk -v m="$2" -v a="$3" '$2 == m && $1 > a {print $1; exit}'
}
