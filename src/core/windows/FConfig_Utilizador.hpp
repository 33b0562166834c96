#pragma once
// "Configuração do Utilizador": the company data printed in the foot block of every report (name,
// two address lines, telephone, fax, e-mail, web site), the font of each line and the company logo.
// The record is the file "UDefault.bmp" of the user's configuration folder. Leaving the window
// saves it: when the file exists the user is asked "Escrevendo por cima <path>", and any answer
// but Yes leaves the file as it was.
#include "core/Config_Utilizador.hpp"

#include <QDialog>
#include <array>
#include <filesystem>
#include <memory>

class QLabel;
class QLineEdit;

namespace orvalis {

class TFConfig_Utilizador : public QDialog {
    Q_OBJECT
public:
    // The files of the program's settings: the record in Caminho_Config, the logo written to
    // Ficheiro_Logo, the delivered logo of Caminho_Genericos shown while the record holds none.
    explicit TFConfig_Utilizador(QWidget* pai = nullptr);
    TFConfig_Utilizador(const std::filesystem::path& ficheiro_registo,
                        const std::filesystem::path& ficheiro_logo, const std::filesystem::path& logo_omissao,
                        QWidget* pai = nullptr);
    ~TFConfig_Utilizador() override;

    const Registo_Utilizador& Registo() const { return *registo_; }
    QLineEdit* Linha(Linha_Utilizador linha) const { return linhas_[static_cast<std::size_t>(linha)]; }

    // "Alterar Imagem" with a chosen file: true when it became the logo. A picture larger than
    // 256 x 96 is refused with the program's message; a picture that is not a 24-bit bitmap is
    // converted to one.
    bool Alterar_Logo(const QString& ficheiro);

    // The font of a line after the font dialog: the line's text and the font are stored, the edit
    // boxes redrawn.
    void Aplicar_Fonte(Linha_Utilizador linha, const Fonte_Utilizador& fonte);

    // Stores the texts and saves the record (asking before writing over the file), then closes.
    // True when the file was written. When writing fails the message is shown and the window stays.
    bool Guardar();

    // "Impressões": the example page of the company block, from the texts as they stand in the
    // window (saved or not), shown in the report viewer.
    void Exemplo_Legenda();

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void Construir();
    void Guardar_Textos();
    void Desenhar_Linhas();
    void Mostrar_Logo();
    void Escolher_Imagem();
    void Escolher_Fonte(Linha_Utilizador linha);

    std::unique_ptr<Registo_Utilizador> registo_;
    std::filesystem::path ficheiro_registo_, ficheiro_logo_, logo_omissao_;
    std::array<QLineEdit*, 7> linhas_{};
    QLabel* logo_ = nullptr;
    bool terminado_ = false;
};

// A picture as the file of an uncompressed 24-bit bitmap (the form the company logo is kept in).
QByteArray Bitmap_24_Bits(const QImage& imagem);

} // namespace orvalis
