/*
 * Two database steps of a run: checking that the journal reaches the period end, and rewriting
 * RECTAB.CODRENUMERO from the dotted code.
 */
#include "run/VerificaDiario.h"

#include "firebird/FbConexao.h"
#include "firebird/FbConsulta.h"
#include "base/FormatoBrasil.h"

namespace ensino {

QString mensagemDiarioIncompleto(fb::Conexao &conexao, const QDate &dataFim)
{
    auto q = conexao.consulta(QStringLiteral("SELECT MAX(DATAE) AS \"DATA\" FROM CONDIA_TCE"));
    // No result row, or a date that is not valid, is treated as an empty journal.
    const QDate data = q.proxima() ? q.data(QStringLiteral("DATA")) : QDate();
    q.fecha();
    if (!data.isValid())
        return QStringLiteral("O diário não tem nenhum lançamento (a tabela CONDIA_TCE está vazia): lance o diário "
                              "antes de emitir o quadro.");
    // Only months are compared, not years or days. A journal that reaches 15/03 accepts a period
    // end on any day of March or of an earlier month.
    if (dataFim.month() <= data.month())
        return {};
    const QString d = brasil::data(data);
    return QStringLiteral("O diário só foi lançado até a data de ") + d + QStringLiteral(". Modifique a data final até ") + d;
}

void normalizaRectab(fb::Conexao &conexao)
{
    // Takes characters 1–4, 6–7, 9–10 and 12–13 of CODRE, skipping the dots at positions 5, 8 and
    // 11. For example, "9999.88.77.66" gives "9999887766".
    conexao.executa(QStringLiteral(
        "UPDATE RECTAB SET RECTAB.CODRENUMERO = CAST(SUBSTRING(RECTAB.CODRE FROM 1 FOR 4)||  "
        "SUBSTRING(RECTAB.CODRE FROM 6 FOR 2)||  SUBSTRING(RECTAB.CODRE FROM 9 FOR 2)||  "
        "SUBSTRING(RECTAB.CODRE FROM 12 FOR 2) AS VARCHAR(13))"));
}

} // namespace ensino
