/*
 * Takes a journal-sum query apart with a small scanner rather than a SQL parser. foraDeParenteses
 * marks which characters lie at top level, procura finds keywords only there and only as whole
 * words, and divide splits the SELECT and GROUP BY lists at top-level commas. analisa finds
 * SELECT, FROM, WHERE, GROUP BY and ORDER BY, cuts the text between them, ties each grouping item
 * to a select column, and then matches the chosen column's sum against four fixed shapes to get
 * its debit and credit weights. Any text outside these shapes raises Erro through one message that
 * names the column.
 */
#include "run/ConsultaDiario.h"

#include "base/Erro.h"

#include <QRegularExpression>

namespace ensino {

namespace {

// Which characters of the text stand outside parentheses and quotes.
QVector<bool> foraDeParenteses(const QString &sql)
{
    // The quote marks and the parentheses themselves are never marked as outside. An unmatched ")"
    // takes the depth below zero, and no later character counts as outside.
    QVector<bool> fora(sql.size(), false);
    int nivel = 0;
    QChar aspa;
    for (int i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        // Inside quotes every character is skipped until the same quote comes back. A doubled
        // quote, as in 'a''b', closes and reopens at once, so its content stays inside.
        if (!aspa.isNull()) {
            if (c == aspa)
                aspa = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"')
            aspa = c;
        else if (c == u'(')
            ++nivel;
        else if (c == u')')
            --nivel;
        else
            fora[i] = nivel == 0;
    }
    return fora;
}

// A character that can continue a name. "." and '"' are included, so FROM in P.FROM or in FROMX is
// not taken as the keyword.
bool deIdentificador(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'.' || c == u'"';
}

// Where the words (blanks between them) start outside parentheses and quotes, from `de`; -1 when
// they do not occur. `fim` receives the position after the last word.
int procura(const QString &sql, const QVector<bool> &fora, const QStringList &palavras, int de, int *fim = nullptr)
{
    // A start counts only at a top-level character that no name character precedes. Matching
    // ignores case.
    for (int i = de; i < sql.size(); ++i) {
        if (!fora[i] || (i > 0 && deIdentificador(sql[i - 1])))
            continue;
        int j = i;
        bool achou = true;
        for (const QString &p : palavras) {
            // The address comparison tells the first word from the rest. Every later word needs at
            // least one blank before it, so "GROUP  BY" matches and "GROUPBY" does not.
            if (&p != &palavras.first()) {
                const int antes = j;
                while (j < sql.size() && sql[j].isSpace())
                    ++j;
                if (j == antes) {
                    achou = false;
                    break;
                }
            }
            if (j >= sql.size() || !fora[j] || sql.mid(j, p.size()).compare(p, Qt::CaseInsensitive) != 0) {
                achou = false;
                break;
            }
            j += int(p.size());
        }
        // The last word must end the text or be followed by a non-name character, so WHERE does
        // not match WHEREVER.
        if (achou && (j >= sql.size() || !deIdentificador(sql[j]))) {
            if (fim)
                *fim = j;
            return i;
        }
    }
    return -1;
}

// The pieces of a list separated by commas outside parentheses and quotes, trimmed.
QStringList divide(const QString &lista)
{
    // "A, COALESCE(B,C), D" gives "A", "COALESCE(B,C)" and "D". An empty list gives one empty
    // piece.
    const QVector<bool> fora = foraDeParenteses(lista);
    QStringList partes;
    int inicio = 0;
    // Letting i reach lista.size() closes the last piece, which has no comma after it.
    for (int i = 0; i <= lista.size(); ++i)
        if (i == lista.size() || (lista[i] == u',' && fora[i])) {
            partes << lista.mid(inicio, i - inicio).trimmed();
            inicio = i + 1;
        }
    return partes;
}

// A select item's expression, and the name the result gives it.
struct Coluna {
    QString expressao, nome;
};

// "expr AS \"NOME\"", "expr AS NOME", "P.CODRE" (named CODRE) or "NOME".
Coluna colunaDoSelect(const QString &item)
{
    const QVector<bool> fora = foraDeParenteses(item);
    int ultimo = -1, fim = -1;
    // Each search restarts where the previous match ended, and ultimo keeps the last top-level AS.
    // An AS inside CAST(... AS NUMERIC(p,s)) lies in parentheses and is never found.
    for (int i = procura(item, fora, {QStringLiteral("AS")}, 0, &fim); i >= 0;
         i = procura(item, fora, {QStringLiteral("AS")}, fim, &fim))
        ultimo = i;
    if (ultimo >= 0) {
        // ultimo + 2 skips the two letters of AS. Quotes are dropped, so "NOME" and NOME give the
        // same name.
        QString nome = item.mid(ultimo + 2).trimmed();
        nome.remove(QLatin1Char('"'));
        return {item.left(ultimo).trimmed(), nome};
    }
    // Without AS the name is what follows the last dot: P.CODRE gives CODRE. With no dot,
    // lastIndexOf gives -1 and the whole item is the name.
    return {item, item.mid(item.lastIndexOf(QLatin1Char('.')) + 1).remove(QLatin1Char('"'))};
}

// Lets "sum( p.debit )" and "SUM(P.DEBIT)" compare equal.
QString semBrancos(QString texto)
{
    return texto.remove(QRegularExpression(QStringLiteral("\\s"))).toUpper();
}

} // namespace

ConsultaDiario ConsultaDiario::analisa(const QString &sql, const QString &nomeColuna)
{
    auto falha = [&](const QString &motivo) {
        return Erro(QStringLiteral("A origem dos valores da coluna %1 não pode ser registrada: %2.").arg(nomeColuna, motivo));
    };
    const QVector<bool> fora = foraDeParenteses(sql);
    int fimSelect = -1;
    // SELECT must start at the first non-blank character, so a query that opens with a comment or
    // WITH is refused.
    if (procura(sql, fora, {QStringLiteral("SELECT")}, 0, &fimSelect) != sql.indexOf(QRegularExpression(QStringLiteral("\\S"))))
        throw falha(QStringLiteral("a consulta não começa por SELECT"));
    // FROM is sought only after the select list and at top level. A FROM inside SUBSTRING(... FROM
    // ...) or inside a subquery column is therefore skipped.
    const int from = procura(sql, fora, {QStringLiteral("FROM")}, fimSelect);
    if (from < 0)
        throw falha(QStringLiteral("a consulta não tem FROM"));
    int fimWhere = -1, fimGroup = -1;
    const int where = procura(sql, fora, {QStringLiteral("WHERE")}, from, &fimWhere);
    const int group = procura(sql, fora, {QStringLiteral("GROUP"), QStringLiteral("BY")}, from, &fimGroup);
    const int order = procura(sql, fora, {QStringLiteral("ORDER"), QStringLiteral("BY")}, from);
    // Returns the nearest clause start among those found, else the text's end. With WHERE at 100,
    // ORDER BY at 150 and no GROUP BY, the tables run from FROM to 100 and the condition runs from
    // after WHERE to 150.
    auto fimDe = [&](std::initializer_list<int> seguintes) {
        int f = int(sql.size());
        for (int s : seguintes)
            if (s >= 0)
                f = std::min(f, s);
        return f;
    };

    ConsultaDiario c;
    // Starts with the FROM keyword itself. It is padded with blanks so that "WHERE " can follow it
    // directly, as textoConsulta does.
    c.tabelas = QLatin1Char(' ') + sql.mid(from, fimDe({where, group, order}) - from).trimmed() + QLatin1Char(' ');
    if (where >= 0)
        c.condicao = sql.mid(fimWhere, fimDe({group, order}) - fimWhere).trimmed();

    QVector<Coluna> colunas;
    for (const QString &item : divide(sql.mid(fimSelect, from - fimSelect)))
        colunas.append(colunaDoSelect(item));
    if (group >= 0) {
        for (const QString &item : divide(sql.mid(fimGroup, fimDe({order}) - fimGroup))) {
            bool numero = false;
            // A number is a 1-based position, so "GROUP BY 1, 2" gives positions 0 and 1, and "0"
            // gives -1, which is refused. Any other item must equal a select expression, ignoring
            // blanks and case.
            int posicao = item.toInt(&numero) - 1;
            if (!numero) {
                posicao = -1;
                for (int i = 0; i < colunas.size() && posicao < 0; ++i)
                    if (semBrancos(colunas[i].expressao) == semBrancos(item))
                        posicao = i;
            }
            if (posicao < 0 || posicao >= colunas.size())
                throw falha(QStringLiteral("o agrupamento \"%1\" não está entre as colunas").arg(item));
            // The three lists stay parallel, one entry per GROUP BY item in its order.
            c.agrupamento << colunas[posicao].expressao;
            c.nomesGrupo << colunas[posicao].nome;
            c.colunasGrupo << posicao;
        }
    }

    // When several columns carry the name, the last one wins.
    const Coluna *valor = nullptr;
    for (const Coluna &col : colunas)
        if (col.nome.compare(nomeColuna, Qt::CaseInsensitive) == 0)
            valor = &col;
    if (!valor)
        throw falha(QStringLiteral("a consulta não tem essa coluna"));
    c.coluna = valor->nome;
    // CAST is peeled before COALESCE, so only CAST around COALESCE is understood.
    // "CAST(COALESCE(SUM(P.CREDI) - SUM(P.DEBIT), 0) AS NUMERIC(15,2))" becomes
    // "SUM(P.CREDI)-SUM(P.DEBIT)" and weighs debits -1 and credits +1. With blanks removed, "AS
    // NUMERIC" reads ASNUMERIC.
    QString soma = semBrancos(valor->expressao);
    static const QRegularExpression cast(QStringLiteral("^CAST\\((.*)ASNUMERIC\\(\\d+,\\d+\\)\\)$"));
    static const QRegularExpression coalesce(QStringLiteral("^COALESCE\\((.*),0\\)$"));
    if (const auto m = cast.match(soma); m.hasMatch())
        soma = m.captured(1);
    if (const auto m = coalesce.match(soma); m.hasMatch())
        soma = m.captured(1);
    // These texts are compared exactly, so only the alias P and these four shapes are accepted.
    const struct {
        const char *texto;
        int debito, credito;
    } formas[] = {{"SUM(P.DEBIT)-SUM(P.CREDI)", 1, -1},
                  {"SUM(P.CREDI)-SUM(P.DEBIT)", -1, 1},
                  {"SUM(P.DEBIT)", 1, 0},
                  {"SUM(P.CREDI)", 0, 1}};
    for (const auto &f : formas)
        if (soma == QLatin1String(f.texto)) {
            c.pesoDebito = f.debito;
            c.pesoCredito = f.credito;
            return c;
        }
    throw falha(QStringLiteral("a soma \"%1\" não é de débitos e créditos do diário").arg(valor->expressao));
}

} // namespace ensino
