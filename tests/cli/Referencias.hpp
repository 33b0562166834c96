#pragma once
// Stored reference outputs: the form they are kept in and the comparison that names what moved.
//
// A reference is JSON laid out one record per line: every object or list that holds a list of
// objects opens one line per element, everything else stays on its line. A report is then one
// line per drawing command and a design result one line per catalogue type, so a change shows in
// review as the lines of the commands or types it touched.
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace orvalis_testes {

using Json_Ordenado = nlohmann::ordered_json;

inline bool Tem_Lista_De_Objectos(const Json_Ordenado& j) {
    if (j.is_array())
        return std::any_of(j.begin(), j.end(),
                           [](const Json_Ordenado& e) { return e.is_object() || Tem_Lista_De_Objectos(e); });
    if (j.is_object())
        return std::any_of(j.begin(), j.end(),
                           [](const Json_Ordenado& e) { return Tem_Lista_De_Objectos(e); });
    return false;
}

inline void Escrever_Por_Linhas(const Json_Ordenado& j, std::string& s, int nivel) {
    if (!Tem_Lista_De_Objectos(j)) {
        s += j.dump(-1, ' ', false, Json_Ordenado::error_handler_t::replace);
        return;
    }
    const std::string recuo(static_cast<std::size_t>(nivel) + 1, ' ');
    const bool objecto = j.is_object();
    s += objecto ? "{\n" : "[\n";
    bool primeiro = true;
    for (auto e = j.begin(); e != j.end(); ++e) {
        if (!primeiro) s += ",\n";
        primeiro = false;
        s += recuo;
        if (objecto) s += Json_Ordenado(e.key()).dump() + ": ";
        Escrever_Por_Linhas(*e, s, nivel + 1);
    }
    s += "\n" + std::string(static_cast<std::size_t>(nivel), ' ') + (objecto ? "}" : "]");
}

// The text of a reference file.
inline std::string Texto_Referencia(const Json_Ordenado& j) {
    std::string s;
    Escrever_Por_Linhas(j, s, 0);
    return s + "\n";
}

// How numbers that are not whole compare: exactly (drawing commands, whose coordinates and sizes
// are whole millimetres, points and colours) or within a relative tolerance (design results, which
// may move in the last bits with another compiler or optimisation).
struct Regra_Numeros {
    double Relativa = 0;
};

// One step of the way into a JSON value: a key or a list position.
struct Passo {
    std::string Chave;
    std::size_t Indice = 0;
    bool Lista = false;
};

class Comparacao_Json {
public:
    explicit Comparacao_Json(Regra_Numeros regra, std::size_t maximo = 12) : regra_(regra), maximo_(maximo) {}

    void Comparar(const Json_Ordenado& referencia, const Json_Ordenado& obtido) {
        raiz_ref_ = &referencia;
        Valor(referencia, obtido);
    }

    std::size_t Numero() const { return total_; }

    // The differences found, one a line, with where each sits.
    std::string Texto() const {
        std::string s;
        for (const std::string& d : diferencas_)
            s += "  " + d + "\n";
        if (total_ > diferencas_.size())
            s += "  ... e mais " + std::to_string(total_ - diferencas_.size()) + " diferença(s)\n";
        return s;
    }

private:
    static std::string Mostrar(const Json_Ordenado& v) {
        return v.dump(-1, ' ', false, Json_Ordenado::error_handler_t::replace);
    }

    // The value at the first n steps of the current way, or nullptr.
    static const Json_Ordenado* Em(const Json_Ordenado* raiz, const std::vector<Passo>& caminho,
                                   std::size_t n) {
        const Json_Ordenado* v = raiz;
        for (std::size_t i = 0; i < n && v != nullptr; ++i) {
            const Passo& p = caminho[i];
            if (p.Lista)
                v = v->is_array() && p.Indice < v->size() ? &(*v)[p.Indice] : nullptr;
            else
                v = v->is_object() && v->contains(p.Chave) ? &(*v)[p.Chave] : nullptr;
        }
        return v;
    }

    // Where a difference sits, in the words of the two kinds of reference: a report's page and
    // command, a design result's catalogue type.
    std::string Onde() const {
        std::string s;
        std::string campo;
        for (std::size_t i = 0; i < caminho_.size(); ++i) {
            const Passo& p = caminho_[i];
            const Passo* antes = i > 0 ? &caminho_[i - 1] : nullptr;
            if (p.Lista && antes && antes->Chave == "paginas") {
                s += "página " + std::to_string(p.Indice + 1);
            } else if (p.Lista && antes && antes->Chave == "comandos") {
                s += ", comando " + std::to_string(p.Indice + 1);
                if (const Json_Ordenado* c = Em(raiz_ref_, caminho_, i + 1); c && c->is_object()) {
                    s += " (" + c->value("tipo", std::string("?"));
                    const std::string texto = c->value("texto", std::string());
                    if (!texto.empty()) s += " \"" + texto + "\"";
                    s += ")";
                }
            } else if (p.Lista && antes && antes->Chave == "tipos") {
                s += "tipo " + std::to_string(p.Indice + 1);
                if (const Json_Ordenado* t = Em(raiz_ref_, caminho_, i + 1); t && t->is_object())
                    s += " (" + t->value("NOME", std::string("?")) + ")";
            } else if (p.Lista) {
                campo += "[" + std::to_string(p.Indice) + "]";
            } else if (p.Chave != "paginas" && p.Chave != "comandos" && p.Chave != "tipos") {
                campo += (campo.empty() ? "" : ".") + p.Chave;
            }
        }
        if (!campo.empty()) s += (s.empty() ? "" : ": ") + std::string("campo ") + campo;
        return s.empty() ? "raiz" : s;
    }

    void Diferenca(const std::string& o_que) {
        ++total_;
        if (diferencas_.size() < maximo_) diferencas_.push_back(Onde() + ": " + o_que);
    }

    bool Numeros_Iguais(const Json_Ordenado& a, const Json_Ordenado& b) const {
        if (a.is_number_float() || b.is_number_float()) {
            const double x = a.get<double>(), y = b.get<double>();
            if (x == y || regra_.Relativa == 0) return x == y;
            // Below 1e-12 a design value is rounding left over from a zero.
            return std::fabs(x - y) <=
                   std::max(regra_.Relativa * std::max(std::fabs(x), std::fabs(y)), 1e-12);
        }
        return a == b;
    }

    void Valor(const Json_Ordenado& r, const Json_Ordenado& o) {
        if (r.is_number() && o.is_number()) {
            if (!Numeros_Iguais(r, o)) Diferenca("referência " + Mostrar(r) + ", obtido " + Mostrar(o));
            return;
        }
        if (r.type() != o.type()) {
            Diferenca("referência " + Mostrar(r) + ", obtido " + Mostrar(o));
            return;
        }
        if (r.is_object()) {
            for (auto e = r.begin(); e != r.end(); ++e) {
                caminho_.push_back({e.key()});
                if (o.contains(e.key()))
                    Valor(*e, o[e.key()]);
                else
                    Diferenca("falta no obtido (referência " + Mostrar(*e) + ")");
                caminho_.pop_back();
            }
            for (auto e = o.begin(); e != o.end(); ++e)
                if (!r.contains(e.key())) {
                    caminho_.push_back({e.key()});
                    Diferenca("a mais no obtido: " + Mostrar(*e));
                    caminho_.pop_back();
                }
            return;
        }
        if (r.is_array()) {
            const std::size_t n = std::min(r.size(), o.size());
            for (std::size_t i = 0; i < n; ++i) {
                caminho_.push_back({{}, i, true});
                Valor(r[i], o[i]);
                caminho_.pop_back();
            }
            if (r.size() != o.size()) {
                const std::string nome = caminho_.empty() ? "elementos" : caminho_.back().Chave;
                Diferenca("a referência tem " + std::to_string(r.size()) + " " + nome + ", o obtido " +
                          std::to_string(o.size()));
            }
            return;
        }
        if (r != o) Diferenca("referência " + Mostrar(r) + ", obtido " + Mostrar(o));
    }

    Regra_Numeros regra_;
    std::size_t maximo_;
    const Json_Ordenado* raiz_ref_ = nullptr;
    std::vector<Passo> caminho_;
    std::vector<std::string> diferencas_;
    std::size_t total_ = 0;
};

} // namespace orvalis_testes
