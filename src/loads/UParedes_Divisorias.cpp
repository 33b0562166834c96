#include "loads/UParedes_Divisorias.hpp"

#include "core/Codificacao.hpp"
#include "core/UN_Funcoes.hpp"
#include "loads/Tabelas_Cargas.hpp"

namespace orvalis {

Resultado_Altura Validar_Altura_Parede(std::string_view nova, std::string_view anterior) {
    const double x = Ler_Numero(nova);
    if (x >= 0 && x <= 6) return {Formatar_Fixo(x, 10, 2), std::nullopt};
    return {Formatar_Fixo(Ler_Numero(anterior), 10, 2), std::string(Aviso_Altura_Parede)};
}

std::optional<std::string> Validar_Numero_Escrito(std::string_view texto) {
    if (Numero_Escrito(texto)) return std::nullopt;
    return std::string(Aviso_Numero_Invalido);
}

// ---- Wall-type picker -----------------------------------------------------------------------

Modelo_Tipo_Parede::Modelo_Tipo_Parede(const Registo_Laje& laje, Modo_Parede modo)
    : laje_(laje), modo_(modo) {
    if (modo_ == Modo_Parede::Divisoria) {
        tipo_ = laje_.Divisoria_Tipo;
        peso_proposto_ = Numero_Texto2(laje_.Divisoria_Peso_Tabela);
        peso_considerar_ = laje_.Divisoria_Peso_Texto.Win1252();
        nome_ = laje_.Divisoria_Nome.Win1252();
    } else {
        tipo_ = laje_.Transversal_Tipo;
        peso_proposto_ = Numero_Texto2(laje_.Transversal_Peso_Tabela);
        peso_considerar_ = laje_.Transversal_Peso_Texto.Win1252();
        nome_ = laje_.Transversal_Nome.Win1252();
    }
}

std::string Modelo_Tipo_Parede::Imagem_Grande() const {
    return Imagem_Parede_Grande(tipo_);
}

bool Modelo_Tipo_Parede::Clicar_Tipo(int k, bool mesmo_tipo) {
    if (k < 1 || k > Tipos_Parede || (k == tipo_ && !mesmo_tipo)) return false;
    const auto& t = Tabela_Paredes[static_cast<std::size_t>(k - 1)];
    peso_proposto_ = Utf8_Para_Win1252(t.Peso_Texto);
    nome_ = Utf8_Para_Win1252(t.Nome);
    peso_considerar_ = peso_proposto_;
    tipo_ = k;
    if (modo_ == Modo_Parede::Divisoria) {
        laje_.Divisoria_Imagem_Grande.Escrever(Imagem_Parede_Grande(k));
        laje_.Divisoria_Tipo = k;
        laje_.Divisoria_Nome.Escrever(nome_);
    } else {
        laje_.Transversal_Imagem_Grande.Escrever(Imagem_Parede_Grande(k));
        laje_.Transversal_Tipo = k;
        laje_.Transversal_Nome.Escrever(nome_);
    }
    alterado_ = true;
    return true;
}

void Modelo_Tipo_Parede::Definir_Peso_Considerar(std::string texto) {
    peso_considerar_ = std::move(texto);
    alterado_ = true;
}

void Modelo_Tipo_Parede::Guardar() {
    laje_.Aceite = 1;
    if (modo_ == Modo_Parede::Divisoria) {
        laje_.Divisoria_Peso = Ler_Numero(peso_considerar_);
        laje_.Divisoria_Peso_Texto.Escrever(peso_considerar_);
        laje_.Divisoria_Peso_Tabela = Ler_Numero(peso_proposto_);
    } else {
        laje_.Transversal_Peso = Ler_Numero(peso_considerar_);
        laje_.Transversal_Peso_Texto.Escrever(peso_considerar_);
        laje_.Transversal_Peso_Tabela = Ler_Numero(peso_proposto_);
    }
    guardado_ = true;
}

// ---- Partition walls ------------------------------------------------------------------------

Modelo_Paredes_Divisorias::Modelo_Paredes_Divisorias(const Registo_Laje& laje, int tramo)
    : laje_(laje), tramo_(tramo == 2 ? 2 : 1) {
    peso_parede_ = laje_.Divisoria_Peso;
    cr_ = laje_.Divisoria_Cr;
    tipo_ = laje_.Divisoria_Tipo;
    // The span being edited shows its own load (span 2 included).
    carga_considerar_ = Com_Cargas_Tramo(laje_, tramo_, [](auto& c) { return c.Pd_Texto.Win1252(); });
    carga_proposta_ = laje_.Divisoria_Q_Texto.Win1252();
    altura_ = laje_.Divisoria_Altura_Texto.Win1252();
    indice_cr_ = laje_.Divisoria_Cr_Indice;
    Actualizar_Rotulos();
}

void Modelo_Paredes_Divisorias::Actualizar_Rotulos() {
    if (laje_.Divisoria_Peso_Tabela != 0) {
        nome_ = laje_.Divisoria_Nome.Win1252();
        peso_ = Numero_Texto2(peso_parede_);
    }
}

std::string Modelo_Paredes_Divisorias::Imagem_Parede() const {
    if (tipo_ < 1 || tipo_ > Ultimo_Tipo_Com_Imagem) return {};
    return Imagem_Divisoria(tipo_);
}

void Modelo_Paredes_Divisorias::Recalcular() {
    const double q = Ler_Numero(altura_) * peso_parede_ * cr_;
    carga_proposta_ = Numero_Texto2(q);
    carga_considerar_ = carga_proposta_;
}

void Modelo_Paredes_Divisorias::Mudar_Cr(int indice) {
    if (indice < 0 || indice >= static_cast<int>(Valores_Cr.size())) return;
    indice_cr_ = indice;
    cr_ = Valores_Cr[static_cast<std::size_t>(indice)];
    laje_.Divisoria_Cr_Indice = indice;
    Recalcular();
    alterado_ = true;
}

std::optional<std::string> Modelo_Paredes_Divisorias::Mudar_Altura(std::string_view texto) {
    auto r = Validar_Altura_Parede(texto, altura_);
    altura_ = std::move(r.Texto);
    Recalcular();
    alterado_ = true;
    return r.Aviso;
}

void Modelo_Paredes_Divisorias::Receber_Tipo(const Modelo_Tipo_Parede& escolha) {
    if (escolha.Aceite()) {
        laje_ = escolha.Registo();
        alterado_ = true;
        tipo_ = escolha.Tipo();
        laje_.Divisoria_Imagem.Escrever(Imagem_Divisoria(tipo_));
        carga_proposta_ = escolha.Peso_Proposto();
        carga_considerar_ = escolha.Peso_Considerar();
        peso_parede_ = laje_.Divisoria_Peso;
        Actualizar_Rotulos();
    }
    Recalcular();
}

const Registo_Laje& Modelo_Paredes_Divisorias::Aceitar() {
    laje_.Aceite = 1;
    Com_Cargas_Tramo(laje_, tramo_, [&](auto& c) {
        c.Pd_Texto.Escrever(carga_considerar_);
        c.Pd = Ler_Numero(carga_considerar_);
    });
    laje_.Divisoria_Altura_Texto.Escrever(altura_);
    laje_.Divisoria_Altura = Ler_Numero(altura_);
    laje_.Divisoria_Q_Texto.Escrever(carga_proposta_);
    laje_.Divisoria_Q = Ler_Numero(carga_proposta_);
    laje_.Divisoria_Tipo = tipo_;
    laje_.Divisoria_Cr = cr_;
    return laje_;
}

} // namespace orvalis
