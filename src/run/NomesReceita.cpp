/*
 * Builds, once, a hash from RECTAB codes without their dots to revenue names. A journal code is
 * looked up by padding it on the right with zeros to ten digits. nomeReceita consults this hash
 * only when the result row's NOMRE is empty.
 */
#include "run/NomesReceita.h"

#include "firebird/FbConsulta.h"
#include "run/Leitura.h"

namespace ensino {

namespace {
constexpr int kDigitos = 10;

bool soDigitos(const QString &texto)
{
    for (const QChar c : texto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    // An empty text contains no non-digit but still fails here, so a blank code finds no name.
    return !texto.isEmpty();
}
} // namespace

NomesReceita::NomesReceita(Leitura &leitura)
{
    // In code order, so that of two codes written differently with the same digits the first wins.
    auto q = leitura.consulta(QStringLiteral("SELECT CODRE, NOMRE FROM RECTAB ORDER BY CODRE"));
    while (q.proxima()) {
        const QString nome = q.texto(QStringLiteral("NOMRE"));
        // Rows with a blank name are skipped, so a later row with the same digits and a real name
        // can still fill the entry.
        if (nome.trimmed().isEmpty())
            continue;
        const QString digitos = q.texto(QStringLiteral("CODRE")).trimmed().remove(QLatin1Char('.'));
        if (!m_nomes.contains(digitos))
            m_nomes.insert(digitos, nome);
    }
}

QString NomesReceita::nome(const QString &codigoDiario) const
{
    const QString codigo = codigoDiario.trimmed();
    if (codigo.size() > kDigitos || !soDigitos(codigo))
        return {};
    // For example, "11125001" becomes "1112500100", and a ten-digit code is looked up as it is. A
    // code with no entry yields an empty text.
    return m_nomes.value(codigo.leftJustified(kDigitos, QLatin1Char('0')));
}

QString nomeReceita(Leitura &leitura, const fb::Consulta &q)
{
    const QString nome = q.texto(QStringLiteral("NOMRE"));
    return nome.isEmpty() ? leitura.nomesReceita().nome(q.texto(QStringLiteral("CODRE"))) : nome;
}

} // namespace ensino
