/*
 * Finds one cell of a statement from a text row key such as SEQ=4;RECEITA=1113031101, optionally
 * prefixed by a table name and a colon, and from a column name. localizaCelula parses the key and
 * scans each table that has the column and every key field, comparing rows through igual. It
 * throws an Erro unless exactly one row matches. When several rows match, chaveQueDistingue builds
 * a longer key for the first of them to suggest in the message.
 */
#include "service/CelulaDoQuadro.h"

#include "base/Erro.h"
#include "service/ExplicacaoOrigem.h"
#include "table/LinhaFonte.h"
#include "table/TabelaLinhas.h"

#include <QLocale>
#include <utility>

namespace ensino {

namespace {

// Compares a cell with the searched text according to the field's type. NULL matches only an empty
// text. Integers are compared by their decimal form, so "04" does not match 4. Reals are parsed in
// the C locale, so "1.5" matches 1.5 and "1,5" does not. Texts are compared after trimming the
// cell.
bool igual(const TabelaLinhas &t, int linha, const QString &campo, const QString &procurado)
{
    const QVariant v = t.valor(linha, campo);
    if (!v.isValid() || v.isNull())
        return procurado.isEmpty();
    switch (t.campos()[t.indiceCampo(campo)].tipo) {
    case TipoCampo::Inteiro:
        return QString::number(v.toLongLong()) == procurado;
    case TipoCampo::Real: {
        bool ok = false;
        const double x = QLocale::c().toDouble(procurado, &ok);
        return ok && x == v.toDouble();
    }
    case TipoCampo::Texto:
        break;
    }
    return v.toString().trimmed() == procurado;
}

// A key naming the first of the rows found: its code fields, and when they do not tell it from
// the others (two lines of the same SEQ), the first field whose value does, the title first.
QString chaveQueDistingue(const QList<CelulaDoQuadro> &achadas)
{
    const CelulaDoQuadro &primeira = achadas.first();
    const TabelaLinhas &t = *primeira.tabela;
    // Starts from the key of the first row's source line. That row counts as unique when every
    // other match is in another table or has a different key.
    const QString chave = ExplicacaoOrigem::chaveDaLinha(*t.linhaFonte(primeira.linha));
    // rows of other tables are told apart by the table's name the suggestion starts with
    bool unica = true;
    for (int i = 1; i < achadas.size(); ++i)
        unica = unica && (achadas[i].tabela != &t
                          || ExplicacaoOrigem::chaveDaLinha(*t.linhaFonte(achadas[i].linha)) != chave);
    if (unica)
        return chave;
    // A field distinguishes the first row only if no other match in the same table has the same
    // text in it. Matches in other tables are ignored.
    const auto distingue = [&](const QString &campo) {
        for (int i = 1; i < achadas.size(); ++i)
            if (achadas[i].tabela == &t && t.texto(achadas[i].linha, campo) == t.texto(primeira.linha, campo))
                return false;
        return true;
    };
    // TITULO is tried first, then every field in table order. Fields missing from the table, and
    // fields already in the key, are skipped.
    QStringList candidatos{QStringLiteral("TITULO")};
    for (const DefCampo &c : t.campos())
        candidatos << c.nome;
    for (const QString &campo : candidatos)
        if (t.indiceCampo(campo) >= 0 && !chave.contains(campo + QLatin1Char('=')) && distingue(campo))
            return chave + QLatin1Char(';') + campo + QLatin1Char('=') + t.texto(primeira.linha, campo).trimmed();
    // When no field distinguishes the first row, the plain key is returned.
    return chave;
}

} // namespace

CelulaDoQuadro localizaCelula(const QList<TabelaLinhas *> &tabelas, const QString &chave, const QString &coluna)
{
    QString tabelaPedida;
    QString pares = chave.trimmed();
    // A colon counts as a table prefix only when it comes before the first '='. In SEQ=4;TIT=a:b
    // the colon belongs to a value, and a key with no '=' has no prefix.
    if (const qsizetype doisPontos = pares.indexOf(QLatin1Char(':')); doisPontos >= 0 && doisPontos < pares.indexOf(QLatin1Char('='))) {
        tabelaPedida = pares.left(doisPontos).trimmed();
        pares = pares.mid(doisPontos + 1);
    }
    QList<std::pair<QString, QString>> campos;
    for (const QString &par : pares.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype igualdade = par.indexOf(QLatin1Char('='));
        // A pair with no '=', or with '=' first (an empty field name), is rejected. Empty pieces
        // between semicolons are skipped.
        if (igualdade <= 0)
            throw Erro(QStringLiteral("Chave de linha inválida: \"%1\" (use CAMPO=VALOR;CAMPO=VALOR, por exemplo "
                                      "SEQ=4;RECEITA=1113031101).")
                           .arg(chave));
        campos.append({par.left(igualdade).trimmed(), par.mid(igualdade + 1).trimmed()});
    }
    if (campos.isEmpty())
        throw Erro(QStringLiteral("Informe a linha com --linha CAMPO=VALOR;CAMPO=VALOR."));

    QList<CelulaDoQuadro> achadas;
    // Without a table name every table counts as present. With a name, the error below fires only
    // if no table's name matches it case-insensitively.
    bool tabelaExiste = tabelaPedida.isEmpty();
    for (TabelaLinhas *t : tabelas) {
        if (!tabelaPedida.isEmpty() && t->nome().compare(tabelaPedida, Qt::CaseInsensitive) != 0)
            continue;
        tabelaExiste = true;
        // A table lacking the column or any key field is skipped rather than raising an error, so
        // a key may name fields that only some tables have.
        bool temCampos = t->indiceCampo(coluna) >= 0;
        for (const auto &[campo, valor] : campos)
            temCampos = temCampos && t->indiceCampo(campo) >= 0;
        if (!temCampos)
            continue;
        for (int r = 0; r < t->linhas(); ++r) {
            bool confere = true;
            for (const auto &[campo, valor] : campos)
                confere = confere && igual(*t, r, campo, valor);
            if (confere)
                achadas.append({t, r, t->campos()[t->indiceCampo(coluna)].nome});
        }
    }
    if (!tabelaExiste)
        throw Erro(QStringLiteral("O quadro não tem a tabela \"%1\".").arg(tabelaPedida));
    if (achadas.isEmpty())
        throw Erro(QStringLiteral("Nenhuma linha com %1 e a coluna %2 no quadro.").arg(pares, coluna));
    // With several matches, the message gives their count and suggests table:key for the first of
    // them.
    if (achadas.size() > 1)
        throw Erro(QStringLiteral("%1 linhas têm %2; acrescente campos à chave, por exemplo %3:%4.")
                       .arg(achadas.size())
                       .arg(pares, achadas.first().tabela->nome(), chaveQueDistingue(achadas)));
    return achadas.first();
}

} // namespace ensino
