/*
 * Converts a user font entry between its stored indices and its face name and style code, and
 * fills unset entries with defaults. The readers trust an index already in range and otherwise
 * derive it from the name or code, while the setters write index and name or code together so the
 * two stay in step.
 */
#include "core/Fontes_Utilizador.hpp"

#include <algorithm>
#include <cctype>
#include <string>

namespace orvalis {
namespace {

bool Iguais_Sem_Caixa(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

int Face_Indice_De(const Fonte_Utilizador& fonte) {
    if (fonte.Face_Indice >= 1 && fonte.Face_Indice <= 4) return fonte.Face_Indice;
    std::string face(fonte.Face.Ver());
    // Blanks are dropped and case is ignored before matching; a name with no match falls back to
    // face 1.
    face.erase(std::remove(face.begin(), face.end(), ' '), face.end());
    for (std::size_t i = 0; i < Faces_Utilizador.size(); ++i)
        if (Iguais_Sem_Caixa(face, Faces_Utilizador[i])) return static_cast<int>(i) + 1;
    return 1;
}

int Estilo_Indice_De(const Fonte_Utilizador& fonte) {
    if (fonte.Estilo_Indice >= 1 && fonte.Estilo_Indice <= 3) return fonte.Estilo_Indice;
    // Style code 1 gives index 3 and code 2 gives index 2, the inverse of Definir_Estilo below.
    switch (fonte.Estilo) {
    case 1:
        return 3; // bold
    case 2:
        return 2; // italic
    default:
        return 1;
    }
}

void Definir_Face(Fonte_Utilizador& fonte, int face_indice) {
    if (face_indice < 1 || face_indice > 4) face_indice = 1;
    fonte.Face_Indice = face_indice;
    fonte.Face = Faces_Utilizador[static_cast<std::size_t>(face_indice - 1)];
}

void Definir_Estilo(Fonte_Utilizador& fonte, int estilo_indice) {
    if (estilo_indice < 1 || estilo_indice > 3) estilo_indice = 1;
    fonte.Estilo_Indice = estilo_indice;
    fonte.Estilo = estilo_indice == 3 ? 1 : estilo_indice == 2 ? 2 : 0;
}

int Posicao_Cor(std::int32_t cor) {
    for (std::size_t i = 0; i < Cores_Utilizador.size(); ++i)
        if (Cores_Utilizador[i].Cor == (cor & 0xFFFFFF)) return static_cast<int>(i);
    return -1;
}

void Completar_Fontes(Registo_Utilizador& registo) {
    for (auto& f : registo.Fonte) {
        // An entry counts as unset by its empty face name alone.
        if (f.Face.Ver().empty()) {
            Definir_Face(f, 1);
            Definir_Estilo(f, 1);
            f.Cor = 0;
        }
    }
}

} // namespace orvalis
