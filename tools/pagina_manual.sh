#!/usr/bin/env bash
# Writes the manual page of one of the programs, in Portuguese, from the program's own help, so that
# the page never says other than the program does:
#
#   pagina_manual.sh orvalis          PROGRAMA VERSAO SAIDA.1
#   pagina_manual.sh orvalis-designer PROGRAMA VERSAO SAIDA.1
#
# The help texts go in as they are printed (no-fill), each line escaped for roff.
set -euo pipefail
qual=$1
programa=$2
versao=$3
saida=$4
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8

# A printed text as roff: backslashes doubled, a line starting with "." or "'" guarded.
roff() {
    sed -e 's/\\/\\e/g' -e "s/^\([.']\)/\\\\\&\1/"
}

{
    case "$qual" in
    orvalis)
        echo ".TH ORVALIS 1 \"\" \"orvalis $versao\" \"Orvalis Designer\""
        echo ".SH NOME"
        echo "orvalis \\- dimensionamento de lajes mistas na linha de comandos"
        echo ".SH SINOPSE"
        echo ".B orvalis"
        echo ".I comando"
        echo "[\\fIopções\\fR]"
        echo ".SH DESCRIÇÃO"
        echo "O programa \\fBorvalis\\fR dá na linha de comandos o mesmo cálculo do programa de janelas"
        echo "\\fBorvalis-designer\\fR: cria e mostra projectos de lajes, dimensiona uma laje contra o"
        echo "catálogo do fabricante, faz as tabelas de vãos e os relatórios em PDF ou imagem."
        echo "Com \\fB\\-\\-json\\fR os comandos que dão dados escrevem um documento JSON."
        echo ".PP"
        echo ".nf"
        "$programa" --help | roff
        echo ".fi"
        echo ".SH COMANDOS"
        # The commands, as the program's help lists them under "Comandos:".
        for c in $("$programa" --help | sed -n '/^Comandos:/,/^$/p' | awk 'NR > 1 && NF { print $1 }'); do
            echo ".SS orvalis $c"
            echo ".nf"
            "$programa" "$c" --help | roff
            echo ".fi"
        done
        echo ".SH ESTADO DE SAÍDA"
        echo "0 feito; 1 erro do utilizador (mensagem em português na saída de erros); 2 uso incorrecto."
        echo ".SH VEJA TAMBÉM"
        echo ".BR orvalis-designer (1)"
        ;;
    orvalis-designer)
        echo ".TH ORVALIS-DESIGNER 1 \"\" \"orvalis-designer $versao\" \"Orvalis Designer\""
        echo ".SH NOME"
        echo "orvalis-designer \\- dimensionamento de lajes mistas com chapa colaborante"
        echo ".SH SINOPSE"
        echo ".B orvalis-designer"
        echo "[\\fIopções\\fR] [\\fIFICHEIRO.Orvalis\\fR ...]"
        echo ".SH DESCRIÇÃO"
        echo "Programa de janelas: para uma laje de um ou dois tramos e as suas cargas, verifica todos"
        echo "os tipos de laje do catálogo do fabricante quanto à resistência, ao corte longitudinal,"
        echo "à deformação e ao conforto às vibrações, lista os que passam, deixa escolher um e"
        echo "imprime o dimensionamento."
        echo ".PP"
        echo ".nf"
        "$programa" --help | roff
        echo ".fi"
        echo ".SH VEJA TAMBÉM"
        echo ".BR orvalis (1)"
        ;;
    *)
        echo "pagina_manual.sh: programa desconhecido '$qual'" >&2
        exit 2
        ;;
    esac
} >"$saida.tmp"
mv "$saida.tmp" "$saida"
