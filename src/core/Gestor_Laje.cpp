#include "core/Gestor_Laje.hpp"

#include "analysis/Codigos_Configuracao.hpp"
#include "core/Codificacao.hpp"
#include "core/Dados_Geometricos.hpp"
#include "core/UN_Funcoes.hpp"
#include "loads/Tabelas_Cargas.hpp"

#include <algorithm>
#include <cstring>

namespace orvalis {

bool Receber_Copia(Registo_Laje& laje, const Registo_Laje& copia, Devolucao_Registo modo,
                   Estado_Edicao_Laje& estado) {
    if (modo == Devolucao_Registo::Se_Aceite && copia.Aceite == 0) return false;
    // Whole-record copy: every byte the editing window left alone comes back as it was.
    std::memcpy(&laje, &copia, sizeof laje);
    laje.Aceite = 0;
    estado.Marcar_Alteracao();
    return true;
}

void Escolher_Painel(Registo_Laje& laje, std::int32_t codigo, std::string_view titulo_win1252) {
    laje.Codigo_Configuracao = codigo;
    laje.Codigo_Configuracao_Copia = codigo;
    laje.Codigo_Configuracao_Texto = Codigo_Texto(codigo);
    laje.Configuracao_Nome = titulo_win1252;
    // The picture shows how the ends are held; the design takes the same restraints.
    if (const auto e = Encastramentos_Do_Painel(codigo)) {
        Definir_Encastramento(laje, 'A', e->A);
        Definir_Encastramento(laje, 'B', e->B);
    }
}

Posicao_Lista Posicao_Do_Codigo(std::int32_t codigo) {
    const int linha = codigo / 100;
    const int coluna = codigo % 100;
    if (codigo < 0 || linha < 1 || linha > Linhas_Paineis || coluna < 1 || coluna > Colunas_Codigo) return {};
    return {linha, coluna};
}

std::string Nome_Fabricante_Curto(std::string_view p_fabricante) {
    std::string nome = Sem_Espacos(p_fabricante);
    if (nome.size() > 20) nome.resize(20);
    return nome;
}

Pedido_Dialogo Pergunta_Guardar_Ao_Fechar(std::string_view nome) {
    Pedido_Dialogo p;
    p.Titulo = " ATENÇÃO !";
    p.Mensagem = "Guardar as alterações?";
    if (!nome.empty()) p.Mensagem += "\n\n" + std::string(nome);
    p.Botoes = T_Botoes::BSIM_NAO_CANCELAR;
    p.Tipo = T_Tipo::TConfirmacao;
    p.Cor_Fundo = 171u | (171u << 8) | (171u << 16);
    return p;
}

std::string Nome_Laje_Pergunta(const std::filesystem::path& ficheiro, std::string_view identificacao) {
    if (!ficheiro.empty() && !ficheiro.filename().empty()) return ficheiro.filename().string();
    const auto inicio = identificacao.find_first_not_of(' ');
    if (inicio != std::string_view::npos)
        return std::string(identificacao.substr(inicio, identificacao.find_last_not_of(' ') - inicio + 1));
    return "Laje nova";
}

Fecho_Laje Decidir_Fecho_Laje(const Estado_Edicao_Laje& estado, int resposta) {
    if (!estado.Perguntar_Ao_Fechar()) return Fecho_Laje::Fechar;
    if (resposta == Resultado_Sim) return Fecho_Laje::Guardar_E_Fechar;
    if (resposta == Resultado_Nao) return Fecho_Laje::Fechar;
    return Fecho_Laje::Ficar;
}

int Passo_Enrolar(int altura) {
    if (altura < 150) return 0;
    if (altura < 300) return 30;
    if (altura < 400) return 25;
    if (altura < 450) return 15;
    if (altura <= 500) return 30;
    return 10;
}

int Passo_Desenrolar(int altura) {
    if (altura > 525) return 0;
    if (altura < 400) return 40;
    if (altura < 456) return 30;
    if (altura <= 500) return 10;
    return 5;
}

Pagina_Geometria Textos_Geometria(const Registo_Laje& laje) {
    const std::string metros = " Metros";
    Pagina_Geometria p;
    // The lengths that follow the spans are stored in a width of 8: shown without the blanks.
    p.Vao_Calculo = Sem_Espacos(laje.Medidas[Medida_Vao_Calculo].Texto.Utf8()) + metros;
    p.Comprimento_Total = Sem_Espacos(laje.Medidas[Medida_Comprimento_Total].Texto.Utf8()) + metros;
    p.L1 = laje.Medidas[Medida_L1].Texto.Utf8() + metros;
    p.L2 = laje.Medidas[Medida_L2].Texto.Utf8() + metros;
    p.Entrega_A = laje.Entrega_A_Texto.Utf8() + metros;
    p.Entrega_B = laje.Entrega_B_Texto.Utf8() + metros;
    p.Apoio_A = laje.Apoio_A_Texto.Utf8();
    p.Apoio_B = laje.Apoio_B_Texto.Utf8();
    p.Tramos = Tramos_Da_Laje(laje);
    return p;
}

namespace {
// A load as the page shows it: without blanks and with a decimal point, whichever way it was
// typed or taken from a table (the screed weights are written with a comma).
std::string Valor_Carga(const std::string& texto) {
    std::string v = Sem_Espacos(texto);
    std::replace(v.begin(), v.end(), ',', '.');
    return v;
}
} // namespace

Cargas_Pagina Textos_Cargas(const Registo_Laje& laje, int tramo) {
    Cargas_Pagina p;
    Com_Cargas_Tramo(laje, tramo, [&](const auto& c) {
        p.PP = c.PP_Texto.Utf8();
        p.Pr = Valor_Carga(c.Pr_Texto.Utf8()) + " kN/m2";
        p.Pd = Valor_Carga(c.Pd_Texto.Utf8()) + " kN/m2";
        p.Pt = Valor_Carga(c.Pt_Texto.Utf8()) + " kN/m";
    });
    Com_Sobrecarga_Tramo(laje, tramo, [&](const auto& s) {
        p.Categoria = s.Categoria.Utf8();
        p.Q = Win1252_Para_Utf8(Rotulo_Sobrecarga(s.Q_Texto.Ver()));
        p.Psi1 = Valor_Carga(s.Psi1_Texto.Utf8());
    });
    // A span without a transverse wall has no position written: it stands at 0, as in span 1.
    const std::string x =
        Valor_Carga((tramo == 2 ? laje.Transversal_X2_Texto : laje.Transversal_X1_Texto).Utf8());
    p.X = (x.empty() ? std::string("0.00") : x) + " m";
    return p;
}

Pagina_Dimensionamento Textos_Dimensionamento(const Registo_Laje& laje,
                                              const std::filesystem::path& caminho_impressao) {
    Pagina_Dimensionamento p;
    // "0" (a new record) and "nil" (a clone made for another manufacturer) name no picture; a name
    // with a folder in it is not a picture of the printing folder either.
    const std::string imagem = Sem_Espacos(laje.Solucao_Imagem.Utf8());
    if (!imagem.empty() && imagem != "0" && imagem != "nil" && imagem.find('/') == std::string::npos &&
        imagem.find('\\') == std::string::npos && imagem != "." && imagem != "..")
        p.Imagem = caminho_impressao / std::filesystem::path(imagem);
    p.Nome = laje.Solucao_Nome.Utf8();
    p.Espessura_Min = laje.Espessura_Min_Texto.Utf8() + " mm";
    p.Espessura_Max = laje.Espessura_Max_Texto.Utf8() + " mm";
    p.Aco = " Aço Esp. " + laje.Solucao_VIGOTAN.Utf8();
    p.Numero = laje.Solucao_NUMEROV.Utf8();
    return p;
}

} // namespace orvalis
