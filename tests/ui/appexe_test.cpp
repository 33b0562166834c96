/*
 * Runs external programs through TWinApp and checks the results. Correr returns 1 when a program
 * starts and 0 otherwise, and with true it waits for the program to end. Esta_A_Correr, Processo
 * and Terminar follow the process it started. On destruction the program is ended unless
 * Fechar_Ao_Destruir is false. Terminou reads /proc, so the tests can check processes that no
 * TWinApp still tracks.
 */
#include "Apoio_Principal.hpp"
#include "ui/appexe.hpp"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>

using namespace orvalis;

namespace {

// Whether a process has ended (gone, or ended and waiting to be collected).
bool Terminou(qint64 pid) {
    // Each stat line has the form "pid (name) state ...". The name may itself hold ')', so the
    // state is read two characters after the last one. For example, in "1234 (sleep) S" that
    // character is 'S', so the process is still alive. A missing file means the process is gone.
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return true;
    const QByteArray linha = f.readAll();
    const qsizetype i = linha.lastIndexOf(')');
    return i < 0 || i + 2 >= linha.size() || linha.at(i + 2) == 'Z' || linha.at(i + 2) == 'X';
}

TEST(TWinApp, CorreEEncerra) {
    casca_testes::Aplicacao app;
    // Blanks around the program path do not stop it from starting.
    TWinApp programa(QStringLiteral("  /bin/sleep  "), QString(), QStringLiteral("30"));
    EXPECT_FALSE(programa.Esta_A_Correr());
    ASSERT_EQ(programa.Correr(false), 1);
    EXPECT_GT(programa.Processo(), 0);
    EXPECT_TRUE(programa.Esta_A_Correr());
    // Running it again finds it running; without a window to bring forward the answer is 0.
    const qint64 pid = programa.Processo();
    EXPECT_EQ(programa.Correr(false), 0);
    EXPECT_EQ(programa.Processo(), pid);
    programa.Terminar();
    EXPECT_TRUE(casca_testes::Esperar([&] { return !programa.Esta_A_Correr(); }, 5000));
}

TEST(TWinApp, FechaAoDestruirQuandoPedido) {
    casca_testes::Aplicacao app;
    qint64 fechado = 0, livre = 0;
    {
        TWinApp programa(QStringLiteral("/bin/sleep"), QString(), QStringLiteral("30"));
        ASSERT_EQ(programa.Correr(false), 1);
        fechado = programa.Processo();
        TWinApp outro(QStringLiteral("/bin/sleep"), QString(), QStringLiteral("30"));
        outro.Fechar_Ao_Destruir = false;
        ASSERT_EQ(outro.Correr(false), 1);
        livre = outro.Processo();
    }
    EXPECT_TRUE(casca_testes::Esperar([&] { return Terminou(fechado); }, 5000));
    // The kept process is killed here by hand so it does not linger for its 30 seconds.
    EXPECT_FALSE(Terminou(livre)); // the program outlives its launcher
    ::kill(static_cast<pid_t>(livre), SIGKILL);
}

TEST(TWinApp, EsperaPeloFimNaPastaDeTrabalho) {
    casca_testes::Aplicacao app;
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    // The parameter is one argument, blanks and all.
    TWinApp programa(QStringLiteral("/usr/bin/touch"), pasta.path(),
                     QStringLiteral("Ficheiro com espaços.txt"));
    // Waiting returns only after the program has ended. That is why it no longer runs and its file
    // already exists in the working folder.
    EXPECT_EQ(programa.Correr(true), 1);
    EXPECT_FALSE(programa.Esta_A_Correr());
    EXPECT_TRUE(QFile::exists(QDir(pasta.path()).filePath(QStringLiteral("Ficheiro com espaços.txt"))));
}

TEST(TWinApp, ProgramaInexistente) {
    casca_testes::Aplicacao app;
    // A path that does not exist gives 0 both with and without waiting. So does a name made only
    // of blanks.
    for (bool esperar : {false, true}) {
        TWinApp programa(QStringLiteral("/nao/existe/programa"), QString(), QString());
        EXPECT_EQ(programa.Correr(esperar), 0);
        EXPECT_FALSE(programa.Esta_A_Correr());
    }
    TWinApp vazio(QStringLiteral("   "), QString(), QString());
    EXPECT_EQ(vazio.Correr(false), 0);
}

} // namespace
