#!/usr/bin/env bash
# The launcher around a headless run over a build folder's binaries: the stub
# starts on a free port with its log and database beside the saves, the game
# signs in to it, the stub is stopped when the game ends, and the launcher
# exits with the game's status.
#   launcher_test.sh REPO_ROOT BUILD_DIR WORK_DIR
set -uo pipefail
root="$1"
build="$2"
work="$3"
rm -rf "$work"
mkdir -p "$work"
fail() {
  echo "FAIL: $*" >&2
  [[ -f "$work/saves/stub-backend.log" ]] && sed 's/^/  stub: /' "$work/saves/stub-backend.log" >&2
  exit 1
}

# Ten seconds of game time: sign-in waits at most five for the advertising id,
# and the rest leaves the answer time to come.
"$root/scripts/launch" "$build" --headless --seconds 10 --data-dir "$work/saves" >"$work/out.txt" 2>&1
status=$?
[[ $status -eq 0 ]] || fail "the launcher exited $status: $(cat "$work/out.txt")"
log="$work/saves/stub-backend.log"
[[ -f "$log" && -f "$work/saves/stub-backend.sqlite" ]] || fail "no stub log or database beside the saves"
head -n 1 "$log" | grep -q '^listening on http://127\.0\.0\.1:[0-9]*$' || fail "the stub's first line is not its address"
grep -q '^POST /user/no_user_id 200 ' "$log" || fail "the game did not sign in to the stub"
grep -q '^stopped (SIGTERM)$' "$log" || fail "the stub was not stopped when the game ended"
port="$(head -n 1 "$log" | sed 's/.*://')"
if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then fail "the stub still listens on $port"; fi

# The game's own failure status comes through.
"$root/scripts/launch" "$build" --headless --data-dir "$work/saves" >/dev/null 2>&1
status=$?
[[ $status -eq 2 ]] || fail "a usage error of the game gave $status, not 2"
grep -q '^stopped (SIGTERM)$' "$log" || fail "the stub was not stopped after a failed run"

# --offline starts no stub.
rm -f "$log"
"$root/scripts/launch" "$build" --offline --headless --seconds 1 --data-dir "$work/saves" >/dev/null 2>&1 || fail "--offline run failed"
[[ ! -f "$log" ]] || fail "--offline started a stub"
echo "launcher: all good"
