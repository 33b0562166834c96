#include "loads/Tabelas_Cargas.hpp"

#include "core/UN_Funcoes.hpp"

namespace orvalis {
namespace {

// Width in characters, not bytes: the category texts carry accented letters.
std::size_t Largura_Utf8(std::string_view t) {
    std::size_t n = 0;
    for (char c : t)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

std::string Preencher(std::string_view t, std::size_t largura) {
    std::string s(t);
    const std::size_t n = Largura_Utf8(t);
    if (n < largura) s.append(largura - n, ' ');
    return s;
}

} // namespace

std::string Item_Lista_Sobrecarga(int linha) {
    if (linha < 0 || linha >= static_cast<int>(Tabela_Sobrecargas.size())) return {};
    const auto& l = Tabela_Sobrecargas[static_cast<std::size_t>(linha)];
    return Preencher(l.Categoria, 64) + Preencher("Q= " + std::string(l.Q_Texto), 12) +
           "psi1 : " + std::string(l.Psi1_Texto);
}

std::string Rotulo_Sobrecarga(std::string_view q_texto) {
    std::string q = Virgula_Ponto(Sem_Espacos(q_texto));
    if (q.size() >= 2 && q.compare(q.size() - 2, 2, "kN") == 0) q.resize(q.size() - 2);
    return q + " kN/m2";
}

std::string Imagem_Betonilha(int k) {
    return std::to_string(k) + ".KORMOP";
}
std::string Imagem_Parede_Grande(int k) {
    return "P" + std::to_string(k) + "_2.KORMOP";
}
std::string Imagem_Divisoria(int k) {
    return "PD" + std::to_string(k) + "_2.KORMOP";
}
std::string Imagem_Transversal(int k) {
    return "PT" + std::to_string(k) + "_2.KORMOP";
}
std::string Imagem_Parede_Pequena(int k) {
    return "P" + std::to_string(k) + ".KORMOP";
}

} // namespace orvalis
