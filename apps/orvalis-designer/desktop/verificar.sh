#!/usr/bin/env bash
# Checks of the desktop integration files and of the installed program, run by ctest:
#
#   verificar.sh entrada  FICHEIRO.desktop     desktop-file-validate, with nothing to say
#   verificar.sh metainfo FICHEIRO.xml         appstreamcli validate --pedantic, off line
#   verificar.sh mime     FICHEIRO.xml         a MIME database built from it knows the type
#   verificar.sh icone    FICHEIRO.svg         a well-formed SVG document
#   verificar.sh instalacao PASTA_BUILD ID     cmake --install into a temporary prefix, then the
#                                              installed programs run from there
#   verificar.sh pacote PASTA_BUILD            the Debian package made by cpack, checked by lintian:
#                                              no error, and the manual pages are there
#
# A check whose tool is not installed ends with status 77, which ctest reports as skipped.
set -euo pipefail

precisa() {
    for f in "$@"; do
        if ! command -v "$f" >/dev/null 2>&1; then
            echo "$f não está instalado: verificação saltada"
            exit 77
        fi
    done
}

falha() {
    echo "FALHA: $*" >&2
    exit 1
}

temporaria() {
    TMP=$(mktemp -d "${TMPDIR:-/tmp}/orvalis-desktop-XXXXXX")
    trap 'rm -rf "$TMP"' EXIT
}

# The value of a key of the [Desktop Entry] group.
chave_desktop() {
    sed -n "s/^$2=//p" "$1" | head -n 1
}

caso=${1:-}
shift || true
case "$caso" in
entrada)
    precisa desktop-file-validate
    saida=$(desktop-file-validate "$1" 2>&1) || falha "$saida"
    # Warnings and hints leave the status at 0; the entry is kept free of them too.
    [[ -z "$saida" ]] || falha "$saida"
    ;;

metainfo)
    precisa appstreamcli
    appstreamcli validate --no-net --pedantic "$1"
    ;;

mime)
    precisa update-mime-database
    temporaria
    mkdir -p "$TMP/mime/packages"
    cp "$1" "$TMP/mime/packages/"
    # Run as if the folder were the user's own data folder, where the tool looks for it.
    erros=$(XDG_DATA_HOME="$TMP" update-mime-database "$TMP/mime" 2>&1) || falha "$erros"
    [[ -z "$erros" ]] || falha "update-mime-database: $erros"
    tipo=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$1" | head -n 1)
    [[ -n "$tipo" ]] || falha "sem <mime-type> em $1"
    # The glob is there, and not case-sensitive (no "cs" flag): "laje.Orvalis" and
    # "LAJE.ORVALIS" are both projects.
    grep -Eq "^[0-9]+:$tipo:\*\.orvalis$" "$TMP/mime/globs2" ||
        falha "globs2 sem *.orvalis para $tipo: $(cat "$TMP/mime/globs2")"
    [[ -f "$TMP/mime/$tipo.xml" ]] || falha "a base de dados não tem $tipo"
    grep -q 'xml:lang="pt"' "$TMP/mime/$tipo.xml" || falha "sem descrição em português"
    grep -q "^$tipo:" "$TMP/mime/icons" || falha "o tipo não tem ícone"
    ;;

icone)
    precisa xmllint
    xmllint --noout "$1"
    raiz=$(xmllint --xpath 'name(/*)' "$1")
    [[ "$raiz" == svg ]] || falha "a raiz de $1 é <$raiz>, não <svg>"
    xmllint --xpath 'string(/*/@viewBox)' "$1" | grep -q . || falha "$1 sem viewBox"
    ;;

instalacao)
    precisa cmake
    build=$1
    id=$2
    temporaria
    p="$TMP/prefixo"
    cmake --install "$build" --prefix "$p" >"$TMP/instalacao.log" || falha "$(cat "$TMP/instalacao.log")"
    for f in bin/orvalis bin/orvalis-designer \
        share/orvalis/Config/Pconfig.KORMOT share/orvalis/RES/Fabricantes/Alvena/CONFIG.KORMOT \
        share/orvalis/RES/Fabricantes/Alvena/TARSA.KORMOT share/orvalis/RES/Lista/Paineis.txt \
        "share/applications/$id.desktop" "share/icons/hicolor/scalable/apps/$id.svg" \
        "share/mime/packages/$id.xml" "share/metainfo/$id.metainfo.xml"; do
        [[ -e "$p/$f" ]] || falha "a instalação não tem $f"
    done
    [[ -x "$p/bin/orvalis" && -x "$p/bin/orvalis-designer" ]] || falha "programas sem permissão de execução"

    # The installed command line finds the installed data tree by itself.
    saida=$(env -u ORVALIS_HOME ORVALIS_USER_DIR="$TMP/utilizador" "$p/bin/orvalis" configuracao --json) ||
        falha "orvalis configuracao: $saida"
    raiz=$(cd "$p/share/orvalis" && pwd -P)
    grep -Eq "\"Caminho_Exe\": *\"$raiz/\"" <<<"$saida" || falha "Caminho_Exe não é $raiz/: $saida"
    grep -Eq '"Config_Lida": *true' <<<"$saida" || falha "configuração não lida: $saida"
    # The desktop program answers without a display.
    versao=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$p/bin/orvalis-designer" --version)
    [[ "$versao" == orvalis-designer\ * ]] || falha "orvalis-designer --version: $versao"

    # The pieces name each other: the entry runs an installed program, shows the installed icon
    # and handles the installed file type; the AppStream file launches the entry.
    entrada="$p/share/applications/$id.desktop"
    exec_=$(chave_desktop "$entrada" Exec)
    [[ -x "$p/bin/${exec_%% *}" ]] || falha "Exec=$exec_ não é um programa instalado"
    [[ "$(chave_desktop "$entrada" Icon)" == "$id" ]] || falha "Icon= não é $id"
    tipo=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$p/share/mime/packages/$id.xml")
    [[ "$(chave_desktop "$entrada" MimeType)" == "$tipo;" ]] || falha "MimeType= não é $tipo"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$p/share/metainfo/$id.metainfo.xml" ||
        falha "o metainfo não lança $id.desktop"
    grep -q "<mediatype>$tipo</mediatype>" "$p/share/metainfo/$id.metainfo.xml" ||
        falha "o metainfo não declara $tipo"
    ;;

pacote)
    precisa cpack dpkg-deb lintian
    build=$1
    temporaria
    cpack -G DEB -B "$TMP" --config "$build/CPackConfig.cmake" >"$TMP/cpack.log" 2>&1 ||
        falha "cpack: $(cat "$TMP/cpack.log")"
    deb=$(find "$TMP" -maxdepth 1 -name '*.deb' | head -n 1)
    [[ -n "$deb" ]] || falha "cpack não fez pacote: $(cat "$TMP/cpack.log")"
    conteudo=$(dpkg-deb -c "$deb")
    for f in ./usr/share/man/man1/orvalis.1.gz ./usr/share/man/man1/orvalis-designer.1.gz \
        ./usr/share/doc/orvalis-designer/copyright ./usr/share/doc/orvalis-designer/changelog.gz; do
        grep -q " $f\$" <<<"$conteudo" || falha "o pacote não tem $f"
    done
    # lintian's tags, one a line, "E: ..." for errors; warnings are shown, errors fail.
    relatorio=$(lintian --no-cfg --tag-display-limit 0 "$deb" 2>&1 || true)
    echo "$relatorio"
    if grep -q '^E: ' <<<"$relatorio"; then
        falha "lintian deu erros:
$(grep '^E: ' <<<"$relatorio")"
    fi
    ;;

*)
    echo "uso: $0 entrada|metainfo|mime|icone|instalacao|pacote ..." >&2
    exit 2
    ;;
esac
