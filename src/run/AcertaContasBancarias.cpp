/*
 * Fills the empty CONTA column of CONDIA_TCE from the DESCON table, matching on the XML account
 * and its check digit, and counts the rows still left without an account.
 */
#include "run/AcertaContasBancarias.h"

#include "run/ContaXmlDeDescon.h"
#include "firebird/FbComando.h"
#include "firebird/FbConexao.h"
#include "firebird/FbConsulta.h"
#include "firebird/TransacaoEscrita.h"

#include <QList>

namespace ensino {

int TotalSemConta(fb::Conexao &conexao)
{
    auto q = conexao.consulta(
        QStringLiteral("SELECT COUNT(*) AS TOT FROM CONDIA_TCE P LEFT JOIN TABEMPRESA E ON E.EMPRESA = P.UG WHERE (NOT "
                       "P.CONTA_XML IS NULL) AND (P.CONTA IS NULL) AND COALESCE(E.INCORPORADO,'N') = 'N'"));
    return q.proxima() ? int(q.inteiro(QStringLiteral("TOT"))) : 0;
}

int ACERTA_CONTAS_BANCARIA(fb::Conexao &conexao)
{
    // All steps share one write transaction, committed only at the end.
    fb::TransacaoEscrita transacao(conexao);
    // TRAVADIARIO is copied to BKP_TRAVADIARIO and cleared while the updates run, then copied back
    // before the commit.
    conexao.executa(QStringLiteral("UPDATE TABEMPRESA SET BKP_TRAVADIARIO = TRAVADIARIO"));
    conexao.executa(QStringLiteral("UPDATE TABEMPRESA SET TRAVADIARIO = NULL"));

    struct Linha {
        QString conta;
        ContaXml xml;
    };
    QList<Linha> linhas;
    // All of DESCON is read before any update runs.
    auto q = conexao.consulta(QStringLiteral("select * from descon order by conta"));
    while (q.proxima()) {
        const QString conta = q.texto(QStringLiteral("CONTA"));
        linhas.append({conta, ContaXmlDeDescon(conta, q.texto(QStringLiteral("CONTA_XML")),
                                               q.texto(QStringLiteral("DV_CONTA_XML")))});
    }
    fb::Comando atualiza = conexao.prepara(QStringLiteral(
        "update condia_tce set conta = ? where CONTA_XML = ? and DVCONTA_XML = ? and conta is null"));
    qint64 acertados = 0;
    // An update touches only rows whose account is still null, so for a repeated XML pair the
    // DESCON row with the lowest CONTA is the one that sets it.
    for (const Linha &l : linhas)
        acertados += atualiza.executa({l.conta, l.xml.conta, l.xml.digito});

    conexao.executa(QStringLiteral("UPDATE TABEMPRESA SET TRAVADIARIO = BKP_TRAVADIARIO"));
    transacao.confirma();
    return int(acertados);
}

} // namespace ensino
