/*
 * Lays out a year as the suite does. It creates the ARQ2022 folder and a fresh database there,
 * which the entity registration and then the test's callback fill. It then writes VEXA.INI naming
 * the base folder; any failure throws Erro.
 */
#include "support/AnoSuiteTeste.h"

#include "base/Erro.h"
#include "firebird/FbConexao.h"
#include "support/BancoTeste.h"
#include "support/SaidaPdfTeste.h"

#include <QDir>
#include <QFile>

namespace ensino::teste {

AnoSuiteTeste criaAnoSuite(const QString &base, const std::function<void(fb::Conexao &)> &preenche)
{
    AnoSuiteTeste ano{base + QStringLiteral("ARQ2022/VEXA2022.FDB"), base + QStringLiteral("VEXA.INI")};
    if (!QDir().mkpath(base + QStringLiteral("ARQ2022")))
        throw Erro(QStringLiteral("Pasta do exercício não criada: %1").arg(base));
    {
        // The connection lives only inside this block, so it is destroyed before the INI is
        // written and before the paths are returned.
        fb::Conexao c;
        c.conecta(criaBancoTeste(ano.banco));
        cadastraEntidade(c);
        preenche(c);
    }
    // Caminho_Base_Dados holds the base folder, not the database file, and the lines end in CRLF.
    const QByteArray texto = "[VEXA]\r\nAno=2022\r\nCaminho_Base_Dados=" + base.toUtf8() + "\r\n";
    QFile f(ano.ini);
    if (!f.open(QIODevice::WriteOnly) || f.write(texto) != texto.size() || !f.flush())
        throw Erro(QStringLiteral("INI não gravada: %1").arg(ano.ini));
    return ano;
}

} // namespace ensino::teste
