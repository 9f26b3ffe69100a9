/*
 * Builds the account consultation's statement from the filter, runs it once and folds the rows
 * that share every column from BALCO to NOME into one line, summing the amount in whole centavos.
 * monta produces two condition texts and two parameter lists, which fill %1 and %2 of
 * textoConsulta in that order so that the "?" marks and the values line up. pesquisaContas
 * validates the filter before anything runs and sorts the folded lines with antes at the end.
 */
#include "consultation/ConsultaContas.h"

#include "firebird/FbConexao.h"
#include "firebird/FbConsulta.h"
#include "base/FormatoBrasil.h"
#include "run/JuncoesDiario.h"

#include <QHash>
#include <QVariantList>
#include <algorithm>

namespace ensino {

namespace {

// The journal grouped on its own columns takes the journal's alias P, so that the joins and the
// classifications are spelled as in every statement. %1: conditions on the journal's columns; %2:
// conditions on the joined codes. Both are fixed texts with "?" for the values.
QString textoConsulta()
{
    // The inner select sums credits and debits per group of the journal's ten columns, so the
    // joins see one row per group instead of one per entry; %1 follows the NULL-BALCO test, so
    // each condition must begin with " AND".
    const QString agrupado = QStringLiteral(
        "(SELECT P.BALCO, P.DATAE, P.FONGRUPO, P.VINGRUPO, P.VINCODIGO, P.CDCATEC, P.CDFUNCAO, P.CDSUBFUNCAO, "
        "P.FICHA_DES, P.PKEMP, SUM(P.CREDI) AS CREDI, SUM(P.DEBIT) AS DEBIT "
        "FROM CONDIA_TCE P WHERE (NOT P.BALCO IS NULL)%1 GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10)");
    // Amounts are multiplied by 100 and cast to BIGINT so that the sums here are exact centavos,
    // and VINGRUPO and VINCODIGO read '000' when NULL; "WHERE 1 = 1" lets %2 be empty or a chain
    // of " AND" terms.
    return QStringLiteral("SELECT P.BALCO, P.DATAE, ") + diario::funcao() + QStringLiteral(" AS FUNCAO, ")
           + diario::subfuncao()
           + QStringLiteral(" AS SUBFUNCAO, P.FONGRUPO, COALESCE(P.VINGRUPO, '000') AS VINGRUPO, "
                            "COALESCE(P.VINCODIGO, '000') AS VINCODIGO, ")
           + diario::categoria()
           + QStringLiteral(" AS CATEC, T.NOME, CAST(P.CREDI * 100 AS BIGINT) AS CREDITOS, "
                            "CAST(P.DEBIT * 100 AS BIGINT) AS DEBITOS")
           + diario::de(diario::Categoria, agrupado) + QStringLiteral("WHERE 1 = 1%2");
}

// Conditions and values are split by level: the journal's go into the inner grouped select (%1),
// the codes' into the outer WHERE (%2), and the statement's parameters are the journal's list
// followed by the codes' list.
struct Comando {
    QString condicoesDiario, condicoesCodigos;
    QVariantList parametrosDiario, parametrosCodigos;
};

// A blank text adds nothing; otherwise the trimmed text goes as a parameter, so quotes, "%" and
// "_" match literally, e.g. conta " 1.1 " becomes P.BALCO STARTING WITH '1.1'.
void prefixo(QString &sql, QVariantList &parametros, const QString &coluna, const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return;
    sql += QStringLiteral(" AND (%1 STARTING WITH ?)").arg(coluna);
    parametros << t;
}

Comando monta(const FiltroConsulta &f)
{
    Comando c;
    prefixo(c.condicoesDiario, c.parametrosDiario, QStringLiteral("P.BALCO"), f.conta);
    // The period counts only with both dates valid; a single date is ignored.
    if (f.de.isValid() && f.ate.isValid()) {
        c.condicoesDiario += QStringLiteral(" AND (P.DATAE >= ? AND P.DATAE <= ?)");
        c.parametrosDiario << f.de << f.ate;
    }
    prefixo(c.condicoesDiario, c.parametrosDiario, QStringLiteral("P.FONGRUPO"), f.fonGrupo);
    prefixo(c.condicoesDiario, c.parametrosDiario, QStringLiteral("P.VINGRUPO"), f.vinGrupo);
    prefixo(c.condicoesDiario, c.parametrosDiario, QStringLiteral("P.VINCODIGO"), f.vinCodigo);

    const QString de = f.subfuncaoDe.trimmed();
    const QString ate = f.subfuncaoAte.trimmed();
    // The range needs both ends and compares as integers, both included: "361" and "368" keep
    // subfunctions 361 to 368; validaFiltro has already limited each end to nine digits.
    if (!de.isEmpty() && !ate.isEmpty()) {
        c.condicoesCodigos +=
            QStringLiteral(" AND (%1 >= CAST(? AS INTEGER) AND %1 <= CAST(? AS INTEGER))").arg(diario::subfuncao());
        c.parametrosCodigos << de.toLongLong() << ate.toLongLong();
    }
    prefixo(c.condicoesCodigos, c.parametrosCodigos, QStringLiteral("E.CATEC"), f.categoria);
    if (const QString fn = f.funcao.trimmed(); !fn.isEmpty()) {
        c.condicoesCodigos += QStringLiteral(" AND (%1 = CAST(? AS INTEGER))").arg(diario::funcao());
        c.parametrosCodigos << fn.toLongLong();
    }
    return c;
}

bool antes(const LinhaConsulta &a, const LinhaConsulta &b)
{
    const auto chave = [](const LinhaConsulta &l) {
        return std::tie(l.balco, l.datae, l.funcao, l.fonGrupo, l.vinGrupo, l.catec, l.subfuncao, l.vinCodigo, l.nome);
    };
    return chave(a) < chave(b);
}

} // namespace

// Names follow ColunaConsulta's order; an index outside 0 to ColunasConsulta - 1 gives an empty
// string.
QString nomeColuna(int coluna)
{
    static const char *const nomes[ColunasConsulta] = {"BALCO",     "DATAE",     "FUNCAO", "SUBFUNCAO", "FONGRUPO",
                                                       "VINGRUPO", "VINCODIGO", "CATEC",  "NOME",      "EMPENHADO"};
    return coluna >= 0 && coluna < ColunasConsulta ? QString::fromLatin1(nomes[coluna]) : QString();
}

// Any column other than the seven text columns, DATAE and EMPENHADO included, returns nome.
const QString &LinhaConsulta::texto(int coluna) const
{
    switch (coluna) {
    case BALCO:
        return balco;
    case FUNCAO:
        return funcao;
    case SUBFUNCAO:
        return subfuncao;
    case FONGRUPO:
        return fonGrupo;
    case VINGRUPO:
        return vinGrupo;
    case VINCODIGO:
        return vinCodigo;
    case CATEC:
        return catec;
    default:
        return nome;
    }
}

QString LinhaConsulta::exibido(int coluna) const
{
    if (coluna == DATAE)
        return brasil::data(datae);
    if (coluna == EMPENHADO)
        return brasil::moeda(empenhado);
    return texto(coluna);
}

// The statement is built and run only after validaFiltro returns, so a refused field raises
// ErroFiltroConsulta with nothing sent to the database.
ResultadoConsulta pesquisaContas(fb::Conexao &conexao, const FiltroConsulta &filtro)
{
    validaFiltro(filtro);
    const Comando c = monta(filtro);
    // Both condition texts fill %1 and %2 in one arg call, and the parameter lists are joined
    // journal first, matching the order of the "?" marks in the text.
    auto q = conexao.consulta(textoConsulta().arg(c.condicoesDiario, c.condicoesCodigos),
                              c.parametrosDiario + c.parametrosCodigos);

    ResultadoConsulta r;
    QHash<QString, qsizetype> grupos;
    QString chave;
    while (q.proxima()) {
        // Groups of the journal's columns that meet under the same derived codes add up; a NULL
        // code and an empty one stay apart, as in the database.
        chave.clear();
        // An invalid (NULL) value writes a marker character and every value ends in a separator,
        // so NULL and "" give different keys and "1" followed by "23" cannot meet "12" followed by
        // "3".
        for (int i = BALCO; i <= NOME; ++i) {
            const QVariant v = q.valor(i);
            chave += v.isValid() ? v.toString() : QStringLiteral("\x1e");
            chave += QChar(0x1f);
        }
        // With CREDITOS 150000 and DEBITOS 20000 the group adds 130000 centavos; a NULL amount
        // reads 0 through toLongLong.
        const qint64 valor = q.valor(EMPENHADO).toLongLong() - q.valor(EMPENHADO + 1).toLongLong(); // credits less debits
        r.total += valor;
        // An existing key adds to the line it created; the stored index stays valid because lines
        // are only appended until the sort after the loop.
        if (const auto onde = grupos.constFind(chave); onde != grupos.cend()) {
            r.linhas[size_t(onde.value())].empenhado += valor;
            continue;
        }
        grupos.insert(chave, qsizetype(r.linhas.size()));
        LinhaConsulta l;
        l.balco = fb::texto(q.valor(BALCO));
        l.datae = q.valor(DATAE).toDate();
        l.funcao = fb::texto(q.valor(FUNCAO));
        l.subfuncao = fb::texto(q.valor(SUBFUNCAO));
        l.fonGrupo = fb::texto(q.valor(FONGRUPO));
        l.vinGrupo = fb::texto(q.valor(VINGRUPO));
        l.vinCodigo = fb::texto(q.valor(VINCODIGO));
        l.catec = fb::texto(q.valor(CATEC));
        l.nome = fb::texto(q.valor(NOME));
        l.empenhado = valor;
        r.linhas.push_back(std::move(l));
    }
    // Sorting after the fold keeps the indices in grupos valid during the loop.
    std::sort(r.linhas.begin(), r.linhas.end(), antes);
    return r;
}

} // namespace ensino
