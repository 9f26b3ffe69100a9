#include "run/TotalizaFormula.h"

#include "table/Arredonda.h"
#include "table/TabelaLinhas.h"
#include "table/Valor.h"

#include <array>

namespace ensino {

namespace {

const std::array<QString, 3> colunas = {QStringLiteral("PREV_INICIAL"), QStringLiteral("PREV_ATUAL"),
                                        QStringLiteral("ACUMULADO")};

bool ehOperador(QChar c) { return c == u'+' || c == u'-' || c == u'*' || c == u'/'; }

} // namespace

// Each number of the formula is closed by the operator that follows it; digits after the
// last operator are ignored. Rows whose `campo` equals the number are summed (NULL as 0),
// whatever their QUADRO, and the sums are combined into the running totals by that operator.
// Each total keeps the rows it was computed from as its origin.
void TotalizaFormula(const QString &campo, int alvo, TabelaLinhas &tabela, const QString &formula)
{
    std::array<Valor, 3> totais{};
    QString numero;
    for (const QChar c : formula) {
        if (!ehOperador(c)) {
            numero += c;
            continue;
        }
        const QString filtro = campo + QStringLiteral(" = ") + numero;
        std::array<Valor, 3> somas;
        for (std::size_t i = 0; i < colunas.size(); ++i)
            somas[i] = tabela.somaValor(colunas[i], filtro);

        if (c == u'/' && somas[0].numero() == 0) {
            totais = {};
        } else {
            for (std::size_t i = 0; i < totais.size(); ++i) {
                if (c == u'+')
                    totais[i] += somas[i];
                else if (c == u'-')
                    totais[i] -= somas[i];
                else if (c == u'*')
                    totais[i] *= somas[i];
                else // "/": a zero sum of the second or third column gives 0 rather than infinity
                    totais[i] = somas[i].numero() == 0 ? Valor(0.0) : totais[i] / somas[i];
            }
        }
        numero.clear();
    }

    const int linha = tabela.localiza({campo}, {alvo});
    if (linha < 0)
        return;
    for (std::size_t i = 0; i < colunas.size(); ++i)
        tabela.guarda(linha, colunas[i], Arredonda(2, totais[i]));
}

} // namespace ensino
