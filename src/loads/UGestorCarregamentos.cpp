#include "loads/UGestorCarregamentos.hpp"

#include "core/Codificacao.hpp"
#include "core/Dados_Geometricos.hpp"
#include "core/UN_Funcoes.hpp"
#include "loads/Tabelas_Cargas.hpp"

namespace orvalis {
namespace {

// A number held as text, as the labels show it: without blanks and with a decimal point, whichever
// way it was typed or taken from a table (the screed weights are written with a comma).
std::string Numero_Rotulo(std::string_view texto) {
    return Virgula_Ponto(Sem_Espacos(texto));
}

} // namespace

Modelo_Pesos_Sobrecargas::Modelo_Pesos_Sobrecargas(const Registo_Laje& laje, int tramo)
    : laje_(laje), tramo_(tramo == 2 ? 2 : 1) {
    Com_Sobrecarga_Tramo(laje_, tramo_, [&](auto& s) {
        categoria_ = s.Categoria.Win1252();
        q_texto_ = s.Q_Texto.Win1252();
        psi1_texto_ = Sem_Espacos(s.Psi1_Texto.Ver());
        linha_ = s.Categoria_Indice;
    });
    if (linha_ < 0 || linha_ > Linha_Sobrecarga_Utilizador) linha_ = 0;
}

std::string Modelo_Pesos_Sobrecargas::Rotulo_Pr() const {
    return Numero_Rotulo(Com_Cargas_Tramo(laje_, tramo_, [](auto& c) { return c.Pr_Texto.Ver(); })) +
           " kN/m2";
}

std::string Modelo_Pesos_Sobrecargas::Rotulo_Pd() const {
    return Numero_Rotulo(Com_Cargas_Tramo(laje_, tramo_, [](auto& c) { return c.Pd_Texto.Ver(); })) +
           " kN/m2";
}

std::string Modelo_Pesos_Sobrecargas::Rotulo_Pt() const {
    return Numero_Rotulo(Com_Cargas_Tramo(laje_, tramo_, [](auto& c) { return c.Pt_Texto.Ver(); })) +
           (tramo_ == 2 ? " kN/m " : " kN/m");
}

std::string Modelo_Pesos_Sobrecargas::Rotulo_X() const {
    const auto& x = tramo_ == 2 ? laje_.Transversal_X2_Texto : laje_.Transversal_X1_Texto;
    return Numero_Rotulo(x.Ver()) + (tramo_ == 2 ? " m    " : " m");
}

std::string Modelo_Pesos_Sobrecargas::Rotulo_Q() const {
    return Rotulo_Sobrecarga(q_texto_);
}

std::string Modelo_Pesos_Sobrecargas::Rotulo_Psi1() const {
    return Numero_Rotulo(psi1_texto_);
}

std::vector<std::string> Modelo_Pesos_Sobrecargas::Itens_Lista() const {
    std::vector<std::string> itens;
    for (int i = 0; i <= Linha_Sobrecarga_Utilizador; ++i)
        itens.push_back(Item_Lista_Sobrecarga(i));
    if (!item_utilizador_.empty()) itens.back() = item_utilizador_;
    return itens;
}

void Modelo_Pesos_Sobrecargas::Seleccionar_Linha(int linha) {
    if (linha < 0 || linha >= Linha_Sobrecarga_Utilizador) return;
    const auto& l = Tabela_Sobrecargas[static_cast<std::size_t>(linha)];
    linha_ = linha;
    categoria_ = Utf8_Para_Win1252(l.Categoria).substr(0, 70);
    q_texto_ = Utf8_Para_Win1252(l.Q_Texto).substr(0, 30);
    psi1_texto_ = Utf8_Para_Win1252(l.Psi1_Texto).substr(0, 30);
    Com_Sobrecarga_Tramo(laje_, tramo_, [&](auto& s) {
        s.Q = l.Q;
        s.Psi1 = l.Psi1;
        s.Categoria_Indice = linha;
    });
    alterado_ = true;
}

void Modelo_Pesos_Sobrecargas::Seleccionar_Utilizador(const std::string& nome, const std::string& carga,
                                                      const std::string& factor) {
    linha_ = Linha_Sobrecarga_Utilizador;
    item_utilizador_ = nome + std::string(11, ' ') + carga + " kN          Psi 1 = " + factor;
    categoria_ = Utf8_Para_Win1252(nome).substr(0, 70);
    q_texto_ = Utf8_Para_Win1252(carga + " kN ").substr(0, 30);
    psi1_texto_ = Utf8_Para_Win1252(factor).substr(0, 30);
    Com_Sobrecarga_Tramo(laje_, tramo_, [&](auto& s) {
        s.Q = Ler_Numero(carga);
        s.Psi1 = Ler_Numero(factor);
        s.Categoria_Indice = Linha_Sobrecarga_Utilizador;
    });
    alterado_ = true;
}

bool Modelo_Pesos_Sobrecargas::Mostrar_Tramo2() const {
    return tramo_ == 1 && laje_.Medidas[Medida_L2].Valor >= 0.5;
}

void Modelo_Pesos_Sobrecargas::Receber(const Registo_Laje& copia) {
    if (copia.Aceite != 1) return;
    laje_ = copia;
    alterado_ = true;
}

const Registo_Laje& Modelo_Pesos_Sobrecargas::Aceitar() {
    laje_.Aceite = 1;
    Com_Sobrecarga_Tramo(laje_, tramo_, [&](auto& s) {
        s.Categoria.Escrever(categoria_);
        s.Q_Texto.Escrever(q_texto_);
        s.Psi1_Texto.Escrever(psi1_texto_);
        s.Categoria_Indice = linha_;
    });
    return laje_;
}

} // namespace orvalis
