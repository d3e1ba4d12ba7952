#!/usr/bin/env bash
# The built program from the outside: one running copy per user, which opens
# the fiches a second start hands it, and closes in order on SIGTERM, SIGINT
# and SIGHUP, saving the shared data as "Quitter" does, without a question.
set -u
VIVADEX=$1
VDXTOOL=$2
FICHE_JSON=$3
TRAVAIL=$(mktemp -d)
echecs=0
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$TRAVAIL"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$TRAVAIL/run"
unset XDG_CONFIG_HOME XDG_DATA_HOME
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

echoue() {
    echo "ÉCHEC : $*" >&2
    echecs=$((echecs + 1))
}

# Waits up to ten seconds for a condition.
attendre() {
    for _ in $(seq 100); do
        if eval "$1"; then return 0; fi
        sleep 0.1
    done
    return 1
}

for signal in TERM INT HUP; do
    export HOME="$TRAVAIL/$signal"
    mkdir -p "$HOME"
    donnees="$HOME/.local/share/vivadex/Data/DPersistant.dat"
    "$VIVADEX" &
    premier=$!
    attendre "[ -e '$HOME/.config/vivadex/vivadex.lock' ] && [ -e '$donnees' ]" ||
        echoue "$signal : la première copie ne démarre pas"

    "$VDXTOOL" build "$FICHE_JSON" "$HOME/kaa.vdx" >/dev/null
    timeout 20 "$VIVADEX" "$HOME/kaa.vdx"
    statut=$?
    [ "$statut" -eq 0 ] || echoue "$signal : la seconde copie finit avec le statut $statut"
    attendre "grep -q kaa.vdx '$HOME/.config/vivadex/reglages.ini' 2>/dev/null" ||
        echoue "$signal : la copie qui tourne n'a pas ouvert la fiche transmise"
    kill -0 "$premier" 2>/dev/null || echoue "$signal : la première copie s'est arrêtée"

    kill -s "$signal" "$premier"
    attendre "! kill -0 $premier 2>/dev/null" || echoue "$signal : le programme ne se ferme pas"
    wait "$premier"
    statut=$?
    [ "$statut" -eq 0 ] || echoue "$signal : statut $statut à la fermeture"
    [ -s "$donnees" ] || echoue "$signal : données partagées non enregistrées"
    ls -A "$(dirname "$donnees")" | grep -q '^\.' && echoue "$signal : fichier temporaire laissé"
done

echo "$(( 3 - echecs < 0 ? 0 : 3 - echecs )) passed, $echecs failed"
[ "$echecs" -eq 0 ]
