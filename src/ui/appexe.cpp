#include "ui/appexe.hpp"

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <csignal>
#include <sys/types.h>

namespace orvalis {
namespace {

// The state letter of a process in /proc ('Z' for one that ended and was not collected yet);
// 0 when there is no such process.
char Estado_Processo(qint64 pid) {
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray linha = f.readAll();
    // "pid (name) S ...": the name may hold blanks and brackets; the state follows the last ')'.
    const qsizetype fecho = linha.lastIndexOf(')');
    if (fecho < 0 || fecho + 2 >= linha.size()) return 0;
    return linha.at(fecho + 2);
}

} // namespace

TWinApp::TWinApp(const QString& comando, const QString& pasta_trabalho, const QString& parametro)
    : comando_(comando), pasta_(pasta_trabalho), parametro_(parametro) {}

TWinApp::~TWinApp() {
    if (Esta_A_Correr() && Fechar_Ao_Destruir) Fechar();
    processo_ = 0;
}

bool TWinApp::Esta_A_Correr() const {
    if (processo_ <= 0) return false;
    const char estado = Estado_Processo(processo_);
    return estado != 0 && estado != 'Z' && estado != 'X';
}

int TWinApp::Correr(bool esperar) {
    if (Esta_A_Correr()) return Janela_Principal() != 0 ? 1 : 0;
    processo_ = 0;
    const QString programa = comando_.trimmed();
    if (programa.isEmpty()) return 0;
    QProcess p;
    p.setProgram(programa);
    if (!parametro_.trimmed().isEmpty()) p.setArguments(QStringList{parametro_});
    if (!pasta_.trimmed().isEmpty()) p.setWorkingDirectory(pasta_);
    if (esperar) {
        p.start();
        if (!p.waitForStarted()) return 0;
        p.waitForFinished(-1);
        return 1;
    }
    qint64 pid = 0;
    if (!p.startDetached(&pid) || pid <= 0) return 0;
    processo_ = pid;
    return 1;
}

void TWinApp::Fechar() {
    if (Esta_A_Correr()) ::kill(static_cast<pid_t>(processo_), SIGTERM);
}

void TWinApp::Terminar() {
    if (Esta_A_Correr()) ::kill(static_cast<pid_t>(processo_), SIGKILL);
}

} // namespace orvalis
