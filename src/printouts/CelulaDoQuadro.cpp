/*
 * Finds the single cell that a key "[TABELA:]CAMPO=VALOR;..." and a column name select. The key is
 * parsed into field/value pairs. Each table is scanned row by row, or only the named table if one
 * is given, provided it has the column and every key field. Each row matching all pairs adds a
 * CelulaDoQuadro. Exactly one match is returned; no match, several matches or an unknown table
 * raise Erro.
 */
#include "printouts/CelulaDoQuadro.h"

#include "host/Erro.h"
#include "printouts/ExplicacaoOrigem.h"
#include "run/LinhaFonte.h"
#include "run/TabelaLinhas.h"

#include <QLocale>
#include <utility>

namespace ensino {

namespace {

// Compares by field type. A NULL matches only an empty wanted text. An integer compares as decimal
// text, so "007" does not match 7. A real parses the wanted text with "." as the decimal point and
// compares exactly. A text is trimmed before it is compared.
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

} // namespace

CelulaDoQuadro localizaCelula(const QList<TabelaLinhas *> &tabelas, const QString &chave, const QString &coluna)
{
    QString tabelaPedida;
    QString pares = chave.trimmed();
    // A colon is a table prefix only when it comes before the first "=". In "A:SEQ=4" the table is
    // "A". In "SEQ=4:5" or in a key without any "=", there is no prefix.
    if (const qsizetype doisPontos = pares.indexOf(QLatin1Char(':')); doisPontos >= 0 && doisPontos < pares.indexOf(QLatin1Char('='))) {
        tabelaPedida = pares.left(doisPontos).trimmed();
        pares = pares.mid(doisPontos + 1);
    }
    QList<std::pair<QString, QString>> campos;
    for (const QString &par : pares.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype igualdade = par.indexOf(QLatin1Char('='));
        // A pair with no "=", or with "=" first and so no field name, is refused. An empty value
        // is allowed.
        if (igualdade <= 0)
            throw Erro(QStringLiteral("Chave de linha inválida: \"%1\" (use CAMPO=VALOR;CAMPO=VALOR, por exemplo "
                                      "SEQ=4;RECEITA=1113031101).")
                           .arg(chave));
        campos.append({par.left(igualdade).trimmed(), par.mid(igualdade + 1).trimmed()});
    }
    if (campos.isEmpty())
        throw Erro(QStringLiteral("Informe a linha com --linha CAMPO=VALOR;CAMPO=VALOR."));

    QList<CelulaDoQuadro> achadas;
    // With no table asked for this check passes. Otherwise it becomes true only when some table's
    // name matches, ignoring case.
    bool tabelaExiste = tabelaPedida.isEmpty();
    for (TabelaLinhas *t : tabelas) {
        if (!tabelaPedida.isEmpty() && t->nome().compare(tabelaPedida, Qt::CaseInsensitive) != 0)
            continue;
        tabelaExiste = true;
        // A table lacking the column or any key field is skipped silently. It can only surface as
        // the "no line" error.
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
    // For several matches, the message offers the first match's table and the key of its source
    // line as a more precise example.
    if (achadas.size() > 1)
        throw Erro(QStringLiteral("%1 linhas têm %2; acrescente campos à chave, por exemplo %3:%4.")
                       .arg(achadas.size())
                       .arg(pares, achadas.first().tabela->nome(),
                            ExplicacaoOrigem::chaveDaLinha(*achadas.first().tabela->linhaFonte(achadas.first().linha))));
    return achadas.first();
}

} // namespace ensino
