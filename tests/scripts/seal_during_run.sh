#!/usr/bin/env bash
# Runs a driver script on a data folder that takes saves until the script takes the screenshot
# SIGNAL, and refuses every save from then on (the seal step of save_failure_home.cmake). After
# the run the profile must be byte for byte what it was when the folder was sealed; the folder is
# made writable again, and the run's own exit status is the result.
#
#   bash seal_during_run.sh DRIVER SCRIPT OUT_DIR HOME SIGNAL CMAKE SAVE_FAILURE_HOME
#
# The driver runs on virtual time, so the script goes on while the folder is sealed: a script
# takes the signal at a moment when no save is due soon.
set -u
driver=$1 script=$2 out=$3 home=$4 signal=$5 cmake=$6 save_failure_home=$7
folder="$home/quillabee"
kept="$out/profile-at-seal"

mkdir -p "$out"
rm -f "$out/$signal" "$kept"
"$driver" --script "$script" --out "$out" &
pid=$!
while [ ! -e "$out/$signal" ] && kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
if [ ! -e "$out/$signal" ]; then
    wait "$pid"
    echo "seal_during_run: the run ended before it took $signal; the folder was never sealed"
    exit 1
fi
if ! cp "$folder/GameSetup.profile" "$kept"; then
    echo "seal_during_run: no profile to keep at $signal"
    kill "$pid"
    wait "$pid"
    exit 1
fi
"$cmake" -Dhome="$home" -Dstep=seal -P "$save_failure_home"
echo "seal_during_run: $folder refuses saves from $signal on"

wait "$pid"
status=$?
"$cmake" -Dhome="$home" -Dstep=check -Dprofile="$kept" -P "$save_failure_home" || exit 1
echo "seal_during_run: the profile is the one of the moment the folder was sealed"
exit "$status"
