/*
 * Judges one legal minimum. Base, application and minimum are compared as whole cents. The
 * difference always fills exactly one of the lack and the margin, and only a period ending on 31
 * December turns it into complies or fails. `valorMinimo` gives the minimum amount itself, rounded
 * to the cent.
 */
#include "indices/VereditoIndice.h"

#include "base/FormatoBrasil.h"
#include "table/Arredonda.h"

#include <cmath>

namespace ensino {

namespace {

qint64 centavos(double valor)
{
    // Integer cents avoid comparing doubles directly: 1234.56 becomes 123456.
    return std::llround(Arredonda(2, valor) * 100);
}

bool fimDoAno(const QDate &d)
{
    return d.month() == 12 && d.day() == 31;
}

} // namespace

QString Veredito::texto() const
{
    switch (situacao) {
    case Situacao::Cumpre:
        return QStringLiteral("cumpre");
    case Situacao::NaoCumpre:
        return QStringLiteral("não cumpre");
    case Situacao::EmAndamento:
        return QStringLiteral("em andamento");
    case Situacao::SemBase:
        break;
    }
    return {};
}

Veredito avaliaIndice(double base, double aplicado, double minimo, const QDate &fim)
{
    Veredito v;
    // A base that rounds to zero cents or less keeps `SemBase` with no lack and no margin, only
    // the note.
    if (centavos(base) <= 0) {
        v.nota = QStringLiteral("Sem base de cálculo até %1: não há percentual a apurar.").arg(brasil::data(fim));
        return v;
    }
    // Application 1000.00 against a minimum of 1000.01 gives -1 cent, so the lack is 0.01; a
    // difference of 0 gives a margin of 0.
    const qint64 diferenca = centavos(aplicado) - centavos(minimo);
    if (diferenca >= 0)
        v.margem = double(diferenca) / 100;
    else
        v.falta = double(-diferenca) / 100;
    if (!fimDoAno(fim))
        v.situacao = Situacao::EmAndamento;
    else
        v.situacao = diferenca >= 0 ? Situacao::Cumpre : Situacao::NaoCumpre;
    return v;
}

double valorMinimo(double base, double percentual)
{
    // For example, a base of 1000 at 25 percent gives 250.00.
    return Arredonda(2, base * percentual / 100);
}

} // namespace ensino
