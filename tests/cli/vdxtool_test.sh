#!/usr/bin/env bash
# vdxtool from the outside: build, dump, resave and check, and refusals
# that end with a message and a status instead of a crash.
set -u
VDXTOOL=$1
DONNEES=$2
MEMOIRE=${3:-limite}
TRAVAIL=$(mktemp -d)
trap 'rm -rf "$TRAVAIL"' EXIT
echecs=0

echoue() {
    echo "ÉCHEC : $*" >&2
    echecs=$((echecs + 1))
}

attendre_statut() { # attendu, description, commande...
    local attendu=$1 description=$2
    shift 2
    "$@" >"$TRAVAIL/sortie" 2>"$TRAVAIL/erreur"
    local statut=$?
    [ "$statut" -eq "$attendu" ] || echoue "$description : statut $statut au lieu de $attendu"
}

# build, then dump: every value comes back, accents included.
attendre_statut 0 "build" "$VDXTOOL" build "$DONNEES/kaa.json" "$TRAVAIL/kaa.vdx"
attendre_statut 0 "dump" "$VDXTOOL" dump "$TRAVAIL/kaa.vdx"
cp "$TRAVAIL/sortie" "$TRAVAIL/kaa.dump.json"
for attendu in '"version": 33' '"motDePasse": "sésame"' '"anneeCreation": 2005' \
    '"sexe": "Mâle"' '"petitNom": "Père"' '"rapportCaP": "1,5"' '"surMue": 1' \
    '"typeVariation": 0' '"effetVenin": "Aucun"' '"€uro.png"' '"modeAffichage": 261' \
    '"mere": null'; do
    grep -qF "$attendu" "$TRAVAIL/kaa.dump.json" || echoue "dump ne contient pas $attendu"
done

# dump then build gives the same bytes; resave keeps them too.
attendre_statut 0 "build du dump" "$VDXTOOL" build "$TRAVAIL/kaa.dump.json" "$TRAVAIL/kaa2.vdx"
cmp -s "$TRAVAIL/kaa.vdx" "$TRAVAIL/kaa2.vdx" || echoue "build du dump diffère"
attendre_statut 0 "resave" "$VDXTOOL" resave "$TRAVAIL/kaa.vdx" "$TRAVAIL/kaa3.vdx"
cmp -s "$TRAVAIL/kaa.vdx" "$TRAVAIL/kaa3.vdx" || echoue "resave diffère"
attendre_statut 0 "check" "$VDXTOOL" check "$TRAVAIL/kaa.vdx"

# An empty fiche from "{}" dumps with today's creation date but resaves as stored.
echo '{}' >"$TRAVAIL/vide.json"
attendre_statut 0 "build vide" "$VDXTOOL" build "$TRAVAIL/vide.json" "$TRAVAIL/vide.vdx"
attendre_statut 0 "dump vide" "$VDXTOOL" dump "$TRAVAIL/vide.vdx"
grep -qF "\"anneeCreation\": $(date +%Y)" "$TRAVAIL/sortie" || echoue "dump vide sans la date du jour"
attendre_statut 0 "resave vide" "$VDXTOOL" resave "$TRAVAIL/vide.vdx" "$TRAVAIL/vide2.vdx"
cmp -s "$TRAVAIL/vide.vdx" "$TRAVAIL/vide2.vdx" || echoue "resave vide diffère"

# Damaged fiches: refused with the message, status 1, nothing written.
head -c 100 "$TRAVAIL/kaa.vdx" >"$TRAVAIL/tronquee.vdx"
attendre_statut 1 "check tronquée" "$VDXTOOL" check "$TRAVAIL/tronquee.vdx"
grep -qF "Format de fichier inattendu." "$TRAVAIL/erreur" || echoue "check sans message"
attendre_statut 1 "resave tronquée" "$VDXTOOL" resave "$TRAVAIL/tronquee.vdx" "$TRAVAIL/rien.vdx"
[ ! -e "$TRAVAIL/rien.vdx" ] || echoue "resave d'une fiche abîmée a écrit un fichier"
attendre_statut 1 "dump absent" "$VDXTOOL" dump "$TRAVAIL/absente.vdx"
grep -qF "n'existe pas" "$TRAVAIL/erreur" || echoue "dump d'un absent sans raison"

# Bad JSON: refused with the key named, nothing written.
for mauvais in '{"repas": [{"date": 3}]}' '{"general": {"genre": "x", "inconnu": 1}}' \
    '{"tailleRegle": 99999999999}' '[1]' '{"photos": "a"' '{"general": {"pere": 1}}'; do
    echo "$mauvais" >"$TRAVAIL/mauvais.json"
    attendre_statut 1 "build $mauvais" "$VDXTOOL" build "$TRAVAIL/mauvais.json" "$TRAVAIL/rien.vdx"
    grep -q "JSON invalide" "$TRAVAIL/erreur" || echoue "build $mauvais sans message"
    [ ! -e "$TRAVAIL/rien.vdx" ] || echoue "build $mauvais a écrit un fichier"
done

# Shared data: empty files stand for the defaults, written back as version
# 24; a version-24 folder is rewritten byte for byte.
mkdir -p "$TRAVAIL/data" "$TRAVAIL/data2" "$TRAVAIL/data3"
for nom in DPersistant.dat DInfosGroupes.dat DMemos.dat; do : >"$TRAVAIL/data/$nom"; done
attendre_statut 0 "data-resave" "$VDXTOOL" data-resave "$TRAVAIL/data" "$TRAVAIL/data2"
attendre_statut 0 "data-resave encore" "$VDXTOOL" data-resave "$TRAVAIL/data2" "$TRAVAIL/data3"
for nom in DPersistant.dat DInfosGroupes.dat DMemos.dat; do
    cmp -s "$TRAVAIL/data2/$nom" "$TRAVAIL/data3/$nom" || echoue "data-resave de $nom diffère"
done
attendre_statut 0 "data-dump" "$VDXTOOL" data-dump "$TRAVAIL/data2"
for attendu in '"version": 24' '"pseudo": "VotrePseudo"' '"groupes": []' '"memos": []'; do
    grep -qF "$attendu" "$TRAVAIL/sortie" || echoue "data-dump ne contient pas $attendu"
done
head -c 10 "$TRAVAIL/data2/DPersistant.dat" >"$TRAVAIL/data/DPersistant.dat"
attendre_statut 1 "data-dump abîmé" "$VDXTOOL" data-dump "$TRAVAIL/data"
grep -qF "Format de fichier inattendu." "$TRAVAIL/erreur" || echoue "data-dump abîmé sans message"

# A family tree as deep as a fiche may hold (1000 generations) goes through
# dump and build; one generation more is refused as JSON.
lignee() { # generations
    local json='{"petitNom": "0"}' i
    for ((i = 1; i < $1; i++)); do json="{\"petitNom\": \"$i\", \"pere\": $json}"; done
    echo "{\"general\": $json}"
}
lignee 1000 >"$TRAVAIL/lignee.json"
attendre_statut 0 "build de 1000 générations" "$VDXTOOL" build "$TRAVAIL/lignee.json" "$TRAVAIL/lignee.vdx"
attendre_statut 0 "dump de 1000 générations" "$VDXTOOL" dump "$TRAVAIL/lignee.vdx"
cp "$TRAVAIL/sortie" "$TRAVAIL/lignee.dump.json"
attendre_statut 0 "build du dump de 1000 générations" \
    "$VDXTOOL" build "$TRAVAIL/lignee.dump.json" "$TRAVAIL/lignee2.vdx"
# Compact: one line, the same fiche.
attendre_statut 0 "dump --compact" "$VDXTOOL" dump "$TRAVAIL/lignee.vdx" --compact
[ "$(wc -l <"$TRAVAIL/sortie")" -eq 1 ] || echoue "dump --compact sur plusieurs lignes"
[ "$(wc -c <"$TRAVAIL/sortie")" -lt "$(wc -c <"$TRAVAIL/lignee.dump.json")" ] ||
    echoue "dump --compact pas plus court"
cp "$TRAVAIL/sortie" "$TRAVAIL/lignee.compact.json"
attendre_statut 0 "build du dump compact" \
    "$VDXTOOL" build "$TRAVAIL/lignee.compact.json" "$TRAVAIL/lignee3.vdx"
cmp -s "$TRAVAIL/lignee2.vdx" "$TRAVAIL/lignee3.vdx" || echoue "build du dump compact diffère"
lignee 1001 >"$TRAVAIL/lignee.json"
attendre_statut 1 "build de 1001 générations" "$VDXTOOL" build "$TRAVAIL/lignee.json" "$TRAVAIL/rien.vdx"
grep -q "^JSON invalide" "$TRAVAIL/erreur" || echoue "1001 générations sans message JSON"

# lier: a clutch linked from a script, as "Ajouter" links it.
echo '{"general": {"petitNom": "Mère", "sexe": "Femelle", "mere": {"petitNom": "Aïeule"}}}' \
    >"$TRAVAIL/mere.json"
"$VDXTOOL" build "$TRAVAIL/mere.json" "$TRAVAIL/mere.vdx"
for petit in Un Deux; do
    echo "{\"general\": {\"petitNom\": \"$petit\"}}" >"$TRAVAIL/$petit.json"
    "$VDXTOOL" build "$TRAVAIL/$petit.json" "$TRAVAIL/$petit.vdx"
done
echo '{"lectureSeule": 1, "general": {"petitNom": "Protégé"}}' >"$TRAVAIL/protege.json"
"$VDXTOOL" build "$TRAVAIL/protege.json" "$TRAVAIL/protege.vdx"
cp "$TRAVAIL/protege.vdx" "$TRAVAIL/protege.avant"
attendre_statut 0 "lier" "$VDXTOOL" lier "$TRAVAIL/mere.vdx" "$TRAVAIL/Un.vdx" "$TRAVAIL/Deux.vdx"
grep -qF "Fiches liées : 2 sur 2." "$TRAVAIL/sortie" || echoue "lier sans bilan"
"$VDXTOOL" dump "$TRAVAIL/Deux.vdx" | tr -d ' \n' >"$TRAVAIL/deux.json"
grep -qF '"mere":{"genre":""' "$TRAVAIL/deux.json" || echoue "lier sans mère"
grep -qF '"petitNom":"Aïeule"' "$TRAVAIL/deux.json" || echoue "lier sans grand-mère"
"$VDXTOOL" dump "$TRAVAIL/mere.vdx" | tr -d ' \n' >"$TRAVAIL/mere.dump.json"
grep -qF '"petitNom":"Un"' "$TRAVAIL/mere.dump.json" || echoue "lier sans descendant chez la mère"
attendre_statut 1 "lier un protégé" "$VDXTOOL" lier "$TRAVAIL/mere.vdx" "$TRAVAIL/protege.vdx"
grep -qF "Une fiche est en lecture seule." "$TRAVAIL/erreur" || echoue "lier un protégé sans message"
cmp -s "$TRAVAIL/protege.vdx" "$TRAVAIL/protege.avant" || echoue "lier a écrit une fiche protégée"
cp "$TRAVAIL/mere.vdx" "$TRAVAIL/mere.avant"
attendre_statut 1 "lier sans sexe" "$VDXTOOL" lier "$TRAVAIL/Un.vdx" "$TRAVAIL/Deux.vdx"
grep -qF "Veuillez renseigner le sexe" "$TRAVAIL/erreur" || echoue "lier sans sexe sans message"
attendre_statut 1 "lier une fiche abîmée" "$VDXTOOL" lier "$TRAVAIL/mere.vdx" "$TRAVAIL/tronquee.vdx"
grep -qF "pas une fiche lisible" "$TRAVAIL/erreur" || echoue "lier une fiche abîmée sans message"
cmp -s "$TRAVAIL/mere.vdx" "$TRAVAIL/mere.avant" || echoue "lier sans descendant a réécrit le parent"
attendre_statut 1 "lier depuis un protégé" "$VDXTOOL" lier "$TRAVAIL/protege.vdx" "$TRAVAIL/Un.vdx"
grep -qF "Cette fiche est en lecture seule" "$TRAVAIL/erreur" || echoue "lier depuis un protégé"

# Short of memory, the tool ends with its message and status 1, never with
# an abort, wherever the memory runs out.
{
    printf '{"repas": [{"note": "premier"}'
    for ((i = 0; i < 40000; i++)); do printf ', {"quantite": "1", "typeRepas": "Souris %d"}' "$i"; done
    printf ']}\n'
} >"$TRAVAIL/gros.json"
attendre_statut 0 "build d'une grosse fiche" "$VDXTOOL" build "$TRAVAIL/gros.json" "$TRAVAIL/gros.vdx"
limites="30000 60000 90000 120000 150000 200000"
[ "$MEMOIRE" = limite ] || limites=""
for limite in $limites; do
    for commande in "dump $TRAVAIL/gros.vdx" "build $TRAVAIL/gros.json $TRAVAIL/gros2.vdx"; do
        # shellcheck disable=SC2086
        (ulimit -v "$limite" && exec "$VDXTOOL" $commande) >/dev/null 2>"$TRAVAIL/erreur"
        statut=$?
        case $statut in
        0) ;;
        1) grep -qF "Mémoire insuffisante." "$TRAVAIL/erreur" ||
            echoue "$commande sous $limite Kio : $(head -c 200 "$TRAVAIL/erreur")" ;;
        *) echoue "$commande sous $limite Kio : statut $statut" ;;
        esac
    done
done

# "aujourdhui": who is due a meal or losing weight, on a given day, from the
# index the tool keeps in its own cache here.
export XDG_CACHE_HOME="$TRAVAIL/cache" XDG_CONFIG_HOME="$TRAVAIL/config"
mkdir -p "$TRAVAIL/cheptel/Rack 1"
echo '{"general": {"petitNom": "Nagini", "genre": "Python", "espece": "regius"},
  "repas": [{"date": "6/11/2026"}, {"date": "13/11/2026"}, {"date": "20/11/2026"},
            {"date": "27/11/2026"}]}' >"$TRAVAIL/nagini.json"
echo '{"general": {"petitNom": "Maigre"},
  "mensurations": [{"date": "1/11/2026", "poids": "1050"}, {"date": "25/11/2026", "poids": "924"}]}' \
    >"$TRAVAIL/maigre.json"
"$VDXTOOL" build "$TRAVAIL/nagini.json" "$TRAVAIL/cheptel/Rack 1/Nagini.vdx"
"$VDXTOOL" build "$TRAVAIL/maigre.json" "$TRAVAIL/cheptel/Maigre.vdx"
printf 'abîmée' >"$TRAVAIL/cheptel/Abîmée.vdx"
attendre_statut 0 "aujourdhui" "$VDXTOOL" aujourdhui "$TRAVAIL/cheptel" --date 12/12/2026
for attendu in "Aujourd'hui (12/12/2026), 2 animaux à suivre :" \
    "  Nagini (Python regius) : Repas en retard de 8 jours — Rack 1/Nagini.vdx" \
    "  Maigre : Perte de poids : -12 % en 24 jours — Maigre.vdx" "Fiches illisibles :"; do
    grep -qxF "$attendu" "$TRAVAIL/sortie" || echoue "aujourdhui ne dit pas : $attendu"
done
grep -q "^  Abîmée.vdx : " "$TRAVAIL/sortie" || echoue "aujourdhui ne liste pas la fiche illisible"
attendre_statut 0 "aujourdhui --json" "$VDXTOOL" aujourdhui "$TRAVAIL/cheptel" --json --perte 20 \
    --date 4/12/2026
for attendu in '"date": "4/12/2026"' '"pourcent": 20' '"nom": "Nagini"' '"retardRepas": 0' \
    '"prochainRepas": "4/12/2026"' '"perte": null' '"fiche": "Abîmée.vdx"'; do
    grep -qF "$attendu" "$TRAVAIL/sortie" || echoue "aujourdhui --json sans $attendu"
done
! grep -qF '"Maigre"' "$TRAVAIL/sortie" || echoue "aujourdhui --json signale une perte sous le seuil"
printf 'PertePourcent=5\n' >"$TRAVAIL/suivi.ini"
mkdir -p "$XDG_CONFIG_HOME/vivadex" && mv "$TRAVAIL/suivi.ini" "$XDG_CONFIG_HOME/vivadex/"
attendre_statut 0 "aujourdhui aux réglages du gardien" "$VDXTOOL" aujourdhui "$TRAVAIL/cheptel" \
    --json --date 26/11/2026
grep -qF '"pourcent": 5' "$TRAVAIL/sortie" || echoue "aujourdhui sans les réglages du gardien"
attendre_statut 2 "aujourdhui sans dossier" "$VDXTOOL" aujourdhui --json
attendre_statut 2 "aujourdhui, perte hors bornes" "$VDXTOOL" aujourdhui "$TRAVAIL/cheptel" --perte 0
attendre_statut 2 "aujourdhui, date illisible" "$VDXTOOL" aujourdhui "$TRAVAIL/cheptel" --date demain
attendre_statut 1 "aujourdhui, dossier absent" "$VDXTOOL" aujourdhui "$TRAVAIL/absent"

# "chercher": the explorer's search, from the same index.
attendre_statut 0 "chercher" "$VDXTOOL" chercher "$TRAVAIL/cheptel" "python REG"
[ "$(cat "$TRAVAIL/sortie")" = "$(printf 'Nagini\tPython regius\t\tRack 1/Nagini.vdx\tGenre : Python')" ] ||
    echoue "chercher ne trouve pas Nagini seule : $(cat "$TRAVAIL/sortie")"
attendre_statut 0 "chercher --retard --json" "$VDXTOOL" chercher "$TRAVAIL/cheptel" --retard --json \
    --date 12/12/2026 --histoire repas --du 1/11/2026 --au 10/11/2026
grep -qF '"fiche": "Rack 1/Nagini.vdx"' "$TRAVAIL/sortie" || echoue "chercher --json sans Nagini"
attendre_statut 1 "chercher sans réponse" "$VDXTOOL" chercher "$TRAVAIL/cheptel" --perte --dossier "Rack 1"
[ ! -s "$TRAVAIL/sortie" ] || echoue "chercher sans réponse écrit quelque chose"
attendre_statut 0 "chercher, perte" "$VDXTOOL" chercher "$TRAVAIL/cheptel" --perte --date 26/11/2026
grep -q "^Maigre" "$TRAVAIL/sortie" || echoue "chercher --perte ne trouve pas Maigre"
attendre_statut 1 "chercher un groupe sans données" "$VDXTOOL" chercher "$TRAVAIL/cheptel" --groupe A
attendre_statut 2 "chercher, période incomplète" "$VDXTOOL" chercher "$TRAVAIL/cheptel" \
    --histoire repas --du 1/11/2026
attendre_statut 2 "chercher, histoire inconnue" "$VDXTOOL" chercher "$TRAVAIL/cheptel" \
    --histoire mues --du 1/11/2026 --au 2/11/2026

# "csv" then "importer": the meals and measurements come back as they were
# exported, and the fiche changes by the added entries only.
echo '{"general": {"petitNom": "Tortue"},
  "repas": [{"date": "1/2/2004", "typeRepas": "Pissenlit", "quantite": "1", "heure": "12 : 0 : 0",
             "rapportCaP": "1,5", "note": "mangé; \"vite\""}],
  "mensurations": [{"date": "2/2/2004", "nomMesure1": "Carapace", "valeurMesure1": "8,5",
                    "poids": "120", "surMue": 1}]}' >"$TRAVAIL/tortue.json"
"$VDXTOOL" build "$TRAVAIL/tortue.json" "$TRAVAIL/tortue.vdx"
"$VDXTOOL" dump "$TRAVAIL/tortue.vdx" >"$TRAVAIL/tortue.dump.json"
for histoire in repas mensurations; do
    attendre_statut 0 "csv $histoire" "$VDXTOOL" csv "$TRAVAIL/tortue.vdx" "$histoire"
    cp "$TRAVAIL/sortie" "$TRAVAIL/$histoire.csv"
done
head -c 3 "$TRAVAIL/repas.csv" | od -An -tx1 | grep -q "ef bb bf" || echoue "csv sans BOM"
grep -qF $'1/2/2004;2004-02-01;12 : 0 : 0;Pissenlit;1;;1,5;"mangé; ""vite"""\r' "$TRAVAIL/repas.csv" ||
    echoue "csv repas : $(cat "$TRAVAIL/repas.csv")"
cp "$TRAVAIL/tortue.vdx" "$TRAVAIL/import.vdx"
attendre_statut 1 "importer des doublons" "$VDXTOOL" importer "$TRAVAIL/import.vdx" repas \
    "$TRAVAIL/repas.csv"
cmp -s "$TRAVAIL/tortue.vdx" "$TRAVAIL/import.vdx" || echoue "importer refusé a changé la fiche"
grep -qF "1 entrée(s) du fichier sont déjà dans la fiche" "$TRAVAIL/erreur" ||
    echoue "importer des doublons : $(cat "$TRAVAIL/erreur")"
attendre_statut 1 "importer dans une fiche en lecture seule" "$VDXTOOL" importer "$TRAVAIL/kaa.vdx" \
    repas "$TRAVAIL/repas.csv"
for histoire in repas mensurations; do
    attendre_statut 0 "importer $histoire" "$VDXTOOL" importer "$TRAVAIL/import.vdx" "$histoire" \
        "$TRAVAIL/$histoire.csv" --doublons
done
"$VDXTOOL" dump "$TRAVAIL/import.vdx" >"$TRAVAIL/import.json"
! diff "$TRAVAIL/tortue.dump.json" "$TRAVAIL/import.json" | grep -q '^<' ||
    echoue "importer a changé autre chose que les entrées ajoutées"
"$VDXTOOL" csv "$TRAVAIL/import.vdx" repas >"$TRAVAIL/deux.csv"
[ "$(grep -c '^1/2/2004;' "$TRAVAIL/deux.csv")" = 2 ] || echoue "importer n'a pas rendu le repas"
"$VDXTOOL" csv "$TRAVAIL/import.vdx" mensurations >"$TRAVAIL/deux.csv"
[ "$(grep -c '^2/2/2004;2004-02-02;120;Carapace;8,5;;;;;Oui;' "$TRAVAIL/deux.csv")" = 2 ] ||
    echoue "importer n'a pas rendu la mesure : $(cat "$TRAVAIL/deux.csv")"
printf 'Date;Quantité\n31/2/2026;1\n1/3/2026\n' >"$TRAVAIL/abime.csv"
attendre_statut 1 "importer un fichier abîmé" "$VDXTOOL" importer "$TRAVAIL/kaa.vdx" repas \
    "$TRAVAIL/abime.csv"
grep -qF "ligne 2 : date non comprise : 31/2/2026" "$TRAVAIL/erreur" || echoue "importer : $(cat "$TRAVAIL/erreur")"
grep -qF "ligne 3 : colonne manquante : Quantité" "$TRAVAIL/erreur" || echoue "importer sans la ligne 3"
attendre_statut 2 "csv, histoire inconnue" "$VDXTOOL" csv "$TRAVAIL/kaa.vdx" mues
attendre_statut 2 "importer des soins" "$VDXTOOL" importer "$TRAVAIL/kaa.vdx" soins "$TRAVAIL/abime.csv"

# "carte" and "etiquettes", in a build with the PDF writer's helper.
if [ -x "$(dirname "$VDXTOOL")/vdxtool-pdf" ]; then
    attendre_statut 0 "carte" "$VDXTOOL" carte "$TRAVAIL/tortue.vdx" "$TRAVAIL/tortue.pdf" --a6
    [ "$(head -c 5 "$TRAVAIL/tortue.pdf")" = "%PDF-" ] || echoue "carte n'écrit pas de PDF"
    attendre_statut 0 "etiquettes" "$VDXTOOL" etiquettes "$TRAVAIL/etiquettes.pdf" \
        "$TRAVAIL/tortue.vdx" "$TRAVAIL/kaa.vdx" --grille 2x7
    [ "$(head -c 5 "$TRAVAIL/etiquettes.pdf")" = "%PDF-" ] || echoue "etiquettes n'écrit pas de PDF"
    attendre_statut 1 "carte d'une fiche abîmée" "$VDXTOOL" carte "$TRAVAIL/abime.csv" \
        "$TRAVAIL/x.pdf"
    [ ! -e "$TRAVAIL/x.pdf" ] || echoue "carte d'une fiche abîmée a écrit un PDF"
    attendre_statut 2 "etiquettes, grille inconnue" "$VDXTOOL" etiquettes "$TRAVAIL/e.pdf" \
        "$TRAVAIL/kaa.vdx" --grille 9x9
fi

attendre_statut 2 "sans commande" "$VDXTOOL"
attendre_statut 2 "commande inconnue" "$VDXTOOL" lire x

[ "$echecs" -eq 0 ] || exit 1
echo "vdxtool : tout est bon"
