#pragma once
// How a report shows itself in the desktop program: the busy window while the writer builds the
// pages (the program's other windows are disabled meanwhile), then the report viewer, modal. A
// warning the writer gives is shown in the program's message box.
#include "documents/Apresentacao_Reporte.hpp"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <string_view>

namespace orvalis {

class TFEsperar;
struct Pedido_Documento;

class Apresentacao_Janelas : public Apresentacao_Reporte {
public:
    explicit Apresentacao_Janelas(QWidget* pai);
    ~Apresentacao_Janelas() override;

    void Mostrar_Espera() override;
    void Fechar_Espera() override;
    void Mostrar_Reporte(TReporte& reporte) override;
    void Avisar(const std::string& mensagem) override;

private:
    QWidget* pai_;
    std::unique_ptr<TFEsperar> espera_;
    QList<QPointer<QWidget>> desactivadas_;
};

// Makes the named document for the request into the program's report and shows it in the viewer;
// a document that cannot be made says why in a message box. Returns whether it was shown.
bool Mostrar_Documento(QWidget* pai, std::string_view nome, const Pedido_Documento& pedido);

} // namespace orvalis
