# shellcheck shell=bash
# Sourced by scripts/build-windows-libs.sh and scripts/build-web-libs.sh: what they
# share. Each builds, once, static libraries from Debian's source packages (apt-get
# source, so with Debian's patches) into a prefix outside the clone,
#   ${TATTLEWICK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tattlewick}/NAME-KEY
# where KEY hashes a manifest of what the prefix is built from. A run that finds its
# prefix complete (the stamp .complete is written last) does nothing. A prefix without
# the stamp, left by a run that was stopped, is built again from scratch. Prefixes of
# other keys are left alone: another clone on this machine may still use one.
#
# Sourced, not run. Before sourcing, the script sets
#   say_as   the word its progress lines on stderr start with ("windows-libs")
#   sources  Debian's source packages it builds, in build order
#   jobs     the build's parallelism
# and before build_libmpg123, the arrays configure_with and make_with if configure and
# make are to run through a wrapper (emconfigure, emmake). Functions named patch_PACKAGE
# that the script defines are run on a source package right after it is unpacked.
# Both scripts run under set -euo pipefail, so a cd or a command that fails here stops
# them.
# shellcheck disable=SC2154,SC2164  # say_as, sources and jobs are the script's; set -e

cache=${TATTLEWICK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tattlewick}
configure_with=()
make_with=()

say() { echo "$say_as: $*" >&2; }
die() {
  say "$*"
  exit 1
}

# Stops, naming SET for scripts/setup.sh, unless every TOOL after it is a command here.
need_tools() {
  local set=$1 tool
  shift
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 || die "$tool is missing; scripts/setup.sh $set installs it"
  done
}

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    die "need root or sudo for: $*"
  fi
}

# apt-get source needs deb-src entries, which Debian's images leave out. When there is
# none at all, this adds one for each Debian archive that apt already takes binary
# packages from (the same URIs, suites, components and keys), so the sources match the
# packages the Linux build uses; other repositories have no source indexes and are
# skipped. deb822 entries (*.sources) become tattlewick-src.sources, one-line entries
# tattlewick-src.list. An existing deb-src entry, anywhere, is taken as the machine
# owner's choice and nothing is written.
ensure_deb_src() {
  local dir=/etc/apt/sources.list.d
  if grep -qsiE '^[[:space:]]*Types:.*[[:space:]]deb-src([[:space:]]|$)' "$dir"/*.sources ||
    grep -qsE '^[[:space:]]*deb-src[[:space:]]' /etc/apt/sources.list "$dir"/*.list; then
    return 0
  fi
  local deb822 oneline
  deb822=$(awk 'BEGIN { RS = ""; FS = "\n" }
    {
      types = ""; uris = ""; enabled = 1; body = ""
      for (i = 1; i <= NF; i++) {
        if ($i ~ /^#/) continue
        key = tolower($i)
        if (key ~ /^types:/) { types = $i; continue }
        if (key ~ /^enabled:[ \t]*no/) enabled = 0
        if (key ~ /^uris:/) uris = $i
        body = body $i "\n"
      }
      if (enabled && types ~ /[: \t]deb([ \t]|$)/ && uris ~ /debian/)
        printf "Types: deb-src\n%s\n", body
    }' "$dir"/*.sources 2>/dev/null || true)
  oneline=$(sed -nE '/debian/s/^[[:space:]]*deb([[:space:]])/deb-src\1/p' \
    /etc/apt/sources.list "$dir"/*.list 2>/dev/null || true)
  [ -n "$deb822$oneline" ] || die "apt has no Debian archive to take sources from; add a deb-src entry"
  local header="# Debian's source packages, for Tattlewick's builds of its static libraries
# (scripts/build-*-libs.sh): the same archives as the binary entries beside this file."
  if [ -n "$deb822" ]; then
    say "adding deb-src entries: $dir/tattlewick-src.sources"
    printf '%s\n%s' "$header" "$deb822" | as_root tee "$dir/tattlewick-src.sources" >/dev/null
  fi
  if [ -n "$oneline" ]; then
    say "adding deb-src entries: $dir/tattlewick-src.list"
    printf '%s\n%s\n' "$header" "$oneline" | as_root tee "$dir/tattlewick-src.list" >/dev/null
  fi
}

# Prints "package version" for every version of each source package that apt knows,
# newest first (dpkg's order: epochs, tildes) within each package.
source_versions() {
  local listing p q v i vs
  listing=$(apt-cache showsrc --only-source "${sources[@]}" 2>/dev/null |
    awk '/^Package:/ { p = $2 } /^Version:/ { print p, $2 }' | sort -u)
  for p in "${sources[@]}"; do
    vs=()
    while read -r q v; do
      [ "$q" = "$p" ] || continue
      i=${#vs[@]}
      vs+=("$v")
      while [ "$i" -gt 0 ] && dpkg --compare-versions "${vs[i - 1]}" lt "$v"; do
        vs[i]=${vs[i - 1]}
        i=$((i - 1))
      done
      vs[i]=$v
    done <<<"$listing"
    for v in "${vs[@]}"; do
      echo "$p $v"
    done
  done
}

newest_of() { awk -v p="$1" '$1 == p { print $2; exit }' <<<"$versions"; }
lacking() {
  local p
  for p in "${sources[@]}"; do
    [ -n "$(newest_of "$p")" ] || echo "$p"
  done
}

# Sets versions to what source_versions prints. Source indexes missing (no deb-src entry
# yet, or lists never fetched): one update.
find_source_versions() {
  versions=$(source_versions)
  if [ -n "$(lacking)" ]; then
    ensure_deb_src
    say "apt-get update"
    as_root apt-get update -qq >&2
    versions=$(source_versions)
    [ -z "$(lacking)" ] || die "apt knows no source package for: $(lacking | tr '\n' ' ')"
  fi
}

hash_of() { sha256sum <"$1" | cut -c1-64; }
# The manifest's lines that every prefix has: the source packages' newest versions, and
# this file, whose fetching and building of mpg123 go into each prefix.
manifest_sources() {
  local p
  for p in "${sources[@]}"; do
    echo "source $p $(newest_of "$p")"
  done
  echo "common $(hash_of "${BASH_SOURCE[0]}")"
}

# Takes the prefix NAME-KEY for the manifest MANIFEST_TEXT, setting key, prefix, work,
# stamp and logs. A complete prefix is printed and the script ends there; otherwise the
# prefix is started anew, with a work folder for the sources and logs.
open_prefix() {
  local name=$1
  manifest_text=$2
  key=$(sha256sum <<<"$manifest_text" | cut -c1-16)
  prefix=$cache/$name-$key
  work=$cache/work-$name-$key
  stamp=$prefix/.complete
  logs=$work/logs

  if [ -f "$stamp" ]; then
    echo "$prefix"
    exit 0
  fi

  mkdir -p "$cache"
  # One build per key at a time: a second run waits, then finds the stamp.
  exec 9>"$cache/$name-$key.lock"
  if ! flock -n 9; then
    say "another run is building $prefix; waiting for it"
    flock 9
  fi
  if [ -f "$stamp" ]; then
    echo "$prefix"
    exit 0
  fi

  started=$SECONDS
  say "building into $prefix"
  rm -rf "$prefix"
  mkdir -p "$prefix" "$work/src" "$work/build" "$work/logs"
}

# Fetches one source package into $work/src/PACKAGE, trying the newest version first,
# and prints the version fetched. A security update's source can be missing from its
# pool (404) while the index still names it; then the next older version apt knows
# (the release's) is built, and said. An upstream signature (*.asc) that the mirror
# lacks is only said: it is not needed to unpack, and every other file is checked
# against the .dsc's SHA-256 sums (the .dsc itself apt checked against the archive's
# signed index), so dpkg-source can skip its own check.
fetch() {
  local p=$1 v dl dsc newest files name missing candidates
  newest=$(newest_of "$p")
  mapfile -t candidates < <(awk -v p="$p" '$1 == p { print $2 }' <<<"$versions")
  # Unpacked by an earlier run of the same key that stopped later on.
  if [ -f "$work/src/$p.version" ]; then
    v=$(cat "$work/src/$p.version")
    if printf '%s\n' "${candidates[@]}" | grep -qxF -- "$v"; then
      echo "$v"
      return 0
    fi
  fi
  for v in "${candidates[@]}"; do
    dl=$work/src/dl-$p
    rm -rf "${work:?}/src/$p" "$work/src/$p.version" "$dl"
    mkdir -p "$dl"
    (cd "$dl" && apt-get source -q --download-only --only-source "$p=$v") >>"$logs/$p.log" 2>&1 || true
    dsc=$dl/${p}_${v#*:}.dsc
    missing=""
    if [ -f "$dsc" ]; then
      files=$(awk '/^Checksums-Sha256:/ { on = 1; next } /^[^ ]/ { on = 0 } on { print $1 "  " $3 }' "$dsc")
      while read -r _ name; do
        [ -f "$dl/$name" ] || missing+=" $name"
      done <<<"$files"
    else
      missing=" ${dsc##*/}"
    fi
    if [ -n "$(tr ' ' '\n' <<<"$missing" | grep -v '\.asc$' || true)" ]; then
      say "$p $v: apt-get source failed: $(grep -m1 '^E: ' "$logs/$p.log" || echo "see $logs/$p.log")"
      continue
    fi
    [ -z "$missing" ] || say "$p $v: no upstream signature on the mirror (${missing# }); going on without it"
    (cd "$dl" && grep -v '\.asc$' <<<"$files" | sha256sum --quiet -c -) >>"$logs/$p.log" 2>&1 || return 1
    dpkg-source --no-check -x "$dsc" "$work/src/$p" >>"$logs/$p.log" 2>&1 || return 1
    if declare -F "patch_$p" >/dev/null; then
      "patch_$p" >>"$logs/$p.log" 2>&1 || return 1
    fi
    rm -rf "$dl" "$work/src"/*.orig*.tar.*
    echo "$v" >"$work/src/$p.version"
    [ "$v" = "$newest" ] || say "$p $newest could not be downloaded; using $v instead"
    echo "$v"
    return 0
  done
  return 1
}

# Runs one step with its output in the library's log; a failure names the library,
# shows the end of the log and stops.
current=""
step() {
  if ! "$@" >>"$logs/$current.log" 2>&1; then
    fail
  fi
}
fail() {
  say "FAILED: $current; the end of $logs/$current.log:"
  tail -n 40 "$logs/$current.log" | sed 's/^/  /' >&2
  say "the sources and logs are kept in $work"
  exit 1
}

# The version built of each package, by name.
declare -A built=()

# Fetches every source package, all before the first build, so that a mirror's
# failure shows before minutes of building.
fetch_sources() {
  local p
  for p in "${sources[@]}"; do
    current=$p
    : >"$logs/$p.log"
    built[$p]=$(fetch "$p") || fail
  done
}

# Builds each of NAMES with its function build_NAME, timed.
build_each() {
  local p t
  for p in "$@"; do
    current=$p
    t=$SECONDS
    say "building $p ${built[$p]}"
    "build_$p"
    say "built $p in $((SECONDS - t)) s"
  done
}

# Writes what the prefix was built from beside its libraries, drops the work folder,
# stamps the prefix complete and prints it. NAMES are the packages built.
close_prefix() {
  local p
  {
    echo "# What $prefix was built from (key $key)."
    echo "$manifest_text"
    for p in "$@"; do
      echo "built $p ${built[$p]}"
    done
  } >"$prefix/BUILT-FROM.txt"
  rm -rf "$work"
  touch "$stamp"
  say "done in $((SECONDS - started)) s"
  echo "$prefix"
}

# libmpg123 alone, which is what SDL2_mixer links. This version's configure has no
# switch to leave out the player, libout123 and libsyn123, so make is asked for the
# library's target only, and install for its files only (the variables on its command
# line override the Makefile's lists). No output modules, no loadable modules. ARGS go
# to configure after these: the host, the compiler, the CPU's decoders.
build_libmpg123() {
  local src=$work/src/mpg123 build=$work/build/mpg123
  rm -rf "$build"
  mkdir -p "$build"
  cd "$build"
  step "${configure_with[@]}" "$src/configure" --prefix="$prefix" "$@" \
    --enable-static --disable-shared --disable-modules --with-audio=dummy
  step "${make_with[@]}" make -j "$jobs" src/libmpg123/libmpg123.la
  step "${make_with[@]}" make install-libLTLIBRARIES install-nodist_includeHEADERS \
    install-includeHEADERS install-pkgconfigDATA lib_LTLIBRARIES=src/libmpg123/libmpg123.la \
    nodist_include_HEADERS=src/libmpg123/mpg123.h pkgconfig_DATA=libmpg123.pc
  # libtool's record of the static library, which no one here links through libtool.
  step rm -f "$prefix/lib/libmpg123.la"
  cd "$work"
}
