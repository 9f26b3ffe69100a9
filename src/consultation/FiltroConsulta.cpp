/*
 * Validates the consultation filter field by field, in the order of regras, which is the form's
 * tab order, so the field named in the raised ErroFiltroConsulta is the first one refused. Each
 * rule pairs a field with a pointer to its QString member and says whether it must be a whole
 * number; a field that is blank after trimming is skipped. rotuloCampo and tamanhoMaximo give the
 * label and the length limit used in the messages.
 */
#include "consultation/FiltroConsulta.h"

#include "base/Win1252.h"

#include <QRegularExpression>

namespace ensino {

namespace {

// texto is read through filtro.*texto; numero picks validaNumero instead of validaTexto.
struct Regra {
    CampoConsulta campo;
    QString FiltroConsulta::*texto;
    bool numero;
};

// Tab order of the form.
const Regra regras[] = {
    {CampoConsulta::Conta, &FiltroConsulta::conta, false},
    {CampoConsulta::Categoria, &FiltroConsulta::categoria, false},
    {CampoConsulta::Funcao, &FiltroConsulta::funcao, true},
    {CampoConsulta::SubfuncaoDe, &FiltroConsulta::subfuncaoDe, true},
    {CampoConsulta::SubfuncaoAte, &FiltroConsulta::subfuncaoAte, true},
    {CampoConsulta::FonGrupo, &FiltroConsulta::fonGrupo, false},
    {CampoConsulta::VinGrupo, &FiltroConsulta::vinGrupo, false},
    {CampoConsulta::VinCodigo, &FiltroConsulta::vinCodigo, false},
};

QString aspas(const QString &texto)
{
    return QStringLiteral("\"") + texto + QStringLiteral("\"");
}

void validaTexto(CampoConsulta campo, const QString &texto)
{
    // Code points, not UTF-16 units, are checked, so a character outside the BMP is reported
    // whole; its code is padded only to four hex digits, e.g. U+2603 but U+1F600.
    for (const char32_t ponto : texto.toUcs4()) {
        const QString c = QString::fromUcs4(&ponto, 1);
        if (!cabeEmWin1252(c))
            throw ErroFiltroConsulta(campo, QStringLiteral("O campo %1 contém o caractere %2 (U+%3), que o banco de "
                                                           "dados não aceita (conjunto de caracteres Windows-1252).")
                                                .arg(aspas(rotuloCampo(campo)), aspas(c),
                                                     QString::number(uint(ponto), 16).toUpper().rightJustified(4, QLatin1Char('0'))));
    }
    // This runs only once every character fits Windows-1252, all single UTF-16 units, so size()
    // counts characters.
    if (texto.size() > tamanhoMaximo(campo))
        throw ErroFiltroConsulta(campo, QStringLiteral("O campo %1 aceita no máximo %2 caracteres.")
                                            .arg(aspas(rotuloCampo(campo)))
                                            .arg(tamanhoMaximo(campo)));
}

void validaNumero(CampoConsulta campo, const QString &texto)
{
    // One to nine ASCII digits keeps the value below 1000000000, inside a 32-bit INTEGER; a sign,
    // an inner space or a tenth digit is refused.
    static const QRegularExpression inteiro(QStringLiteral("^[0-9]{1,9}$"));
    if (!inteiro.match(texto).hasMatch())
        throw ErroFiltroConsulta(campo, QStringLiteral("O campo %1 deve conter um número inteiro (só algarismos, até 9).")
                                            .arg(aspas(rotuloCampo(campo))));
}

} // namespace

QString rotuloCampo(CampoConsulta campo)
{
    switch (campo) {
    case CampoConsulta::Conta:
        return QStringLiteral("Conta (Balco)");
    case CampoConsulta::Categoria:
        return QStringLiteral("Categoria (Catec)");
    case CampoConsulta::Funcao:
        return QStringLiteral("Função");
    case CampoConsulta::SubfuncaoDe:
    case CampoConsulta::SubfuncaoAte:
        return QStringLiteral("SubFunção");
    case CampoConsulta::FonGrupo:
        return QStringLiteral("FonGrupo");
    case CampoConsulta::VinGrupo:
        return QStringLiteral("VinGrupo");
    case CampoConsulta::VinCodigo:
        return QStringLiteral("VinCódigo");
    }
    return {};
}

// The limits are compared with the trimmed text; the nine of the numeric fields matches
// validaNumero's digit cap, and an unknown field gets 0.
int tamanhoMaximo(CampoConsulta campo)
{
    switch (campo) {
    case CampoConsulta::Conta:
        return 18;
    case CampoConsulta::Categoria:
        return 13;
    case CampoConsulta::Funcao:
    case CampoConsulta::SubfuncaoDe:
    case CampoConsulta::SubfuncaoAte:
        return 9;
    case CampoConsulta::FonGrupo:
    case CampoConsulta::VinGrupo:
    case CampoConsulta::VinCodigo:
        return 3;
    }
    return 0;
}

void validaFiltro(const FiltroConsulta &filtro)
{
    for (const Regra &r : regras) {
        // Trimming here lets a field of blanks pass as empty; monta trims the same texts again.
        const QString texto = (filtro.*r.texto).trimmed();
        if (texto.isEmpty())
            continue;
        if (r.numero)
            validaNumero(r.campo, texto);
        else
            validaTexto(r.campo, texto);
    }
}

} // namespace ensino
