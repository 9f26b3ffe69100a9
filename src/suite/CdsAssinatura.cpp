/*
 * Keeps the signature set as a PacoteDados and maps between it and RegistroAssinatura through
 * field names built from a prefix and a side. `camposAssinatura` fixes the field list and its
 * order, used for the empty set, for loading and for `posta`. Loading and saving go through
 * ArmazemXml, with the path in the year's data folder, so a loose copy there is imported or moved
 * aside on the way.
 */
#include "suite/CdsAssinatura.h"

#include "suite/ArmazemXml.h"
#include "suite/ConfiguracaoSuite.h"

namespace ensino {

namespace {

const char *const kLados[] = {"ESQUERDA", "CENTRO", "DIREITA"};

// The side number 0 to 2 indexes kLados: campo("NOME_", 1) gives "NOME_CENTRO".
QString campo(const char *prefixo, int lado)
{
    return QLatin1String(prefixo) + QLatin1String(kLados[lado]);
}

QList<CampoPacote> camposAssinatura()
{
    const auto texto = [](const QString &nome, int largura) {
        return CampoPacote{nome, QStringLiteral("string"), largura};
    };
    const auto logico = [](const QString &nome) { return CampoPacote{nome, QStringLiteral("boolean")}; };
    const auto inteiro = [](const QString &nome) { return CampoPacote{nome, QStringLiteral("i4")}; };
    // The field order: COD_EMPRESA; then for each side FAZ_ (skipped for the side
    // RegistroAssinatura::Direita), NOME_, CARGO_ and CPF_; then the three TIPO_; then Direita's
    // FAZ_ last. That gives 1 + 4 + 4 + 3 + 3 + 1 = 16.
    QList<CampoPacote> c{texto(QStringLiteral("COD_EMPRESA"), 6)};
    for (int lado = 0; lado < 3; ++lado) {
        if (lado != RegistroAssinatura::Direita)
            c << logico(campo("FAZ_", lado));
        c << texto(campo("NOME_", lado), 200) << texto(campo("CARGO_", lado), 200) << texto(campo("CPF_", lado), 20);
    }
    for (int lado = 0; lado < 3; ++lado)
        c << inteiro(campo("TIPO_", lado));
    c << logico(campo("FAZ_", RegistroAssinatura::Direita));
    return c;
}

} // namespace

QString CdsAssinatura::NOME_XML_ASSINATURA()
{
    return QStringLiteral("ASSINATURA_RELATORIO_ENSINO.XML");
}

QString CdsAssinatura::caminhoArquivo()
{
    return RetornaDiretorio(QStringLiteral("D")) + NOME_XML_ASSINATURA();
}

CdsAssinatura::CdsAssinatura() : m_pacote(camposAssinatura()) {}

void CdsAssinatura::carrega(ArmazemXml &armazem)
{
    // Loading goes into a fresh set, and m_pacote is replaced only when LOAD_XML_DB returns, so a
    // raised ErroPacote leaves it untouched.
    PacoteDados carregado(camposAssinatura());
    armazem.LOAD_XML_DB(carregado, caminhoArquivo());
    m_pacote = std::move(carregado);
}

void CdsAssinatura::grava(ArmazemXml &armazem) const
{
    armazem.SAVE_XML_DB(m_pacote, caminhoArquivo());
}

std::optional<RegistroAssinatura> CdsAssinatura::localiza(const QString &codEmpresa) const
{
    // A negative row means the entity is absent; otherwise only that first matching row is read.
    const int linha = m_pacote.localiza(QStringLiteral("COD_EMPRESA"), codEmpresa);
    if (linha < 0)
        return std::nullopt;
    RegistroAssinatura r;
    r.codEmpresa = codEmpresa;
    for (int lado = 0; lado < 3; ++lado) {
        LadoAssinatura &l = r.lados[lado];
        l.mostra = m_pacote.valor(linha, campo("FAZ_", lado)).toBool();
        l.nome = m_pacote.valor(linha, campo("NOME_", lado)).toString();
        l.cargo = m_pacote.valor(linha, campo("CARGO_", lado)).toString();
        l.cpf = m_pacote.valor(linha, campo("CPF_", lado)).toString();
        l.tipo = m_pacote.valor(linha, campo("TIPO_", lado)).toInt();
    }
    return r;
}

void CdsAssinatura::posta(const RegistroAssinatura &r)
{
    // A loaded packet may lack some of the sixteen fields; each one is ensured before `define`
    // writes to it.
    for (const CampoPacote &c : camposAssinatura())
        m_pacote.garanteCampo(c);
    int linha = m_pacote.localiza(QStringLiteral("COD_EMPRESA"), r.codEmpresa);
    // For an absent entity a row is appended and then filled in full, COD_EMPRESA included.
    if (linha < 0)
        linha = m_pacote.acrescenta();
    m_pacote.define(linha, QStringLiteral("COD_EMPRESA"), r.codEmpresa);
    for (int lado = 0; lado < 3; ++lado) {
        const LadoAssinatura &l = r.lados[lado];
        m_pacote.define(linha, campo("FAZ_", lado), l.mostra);
        m_pacote.define(linha, campo("NOME_", lado), l.nome);
        m_pacote.define(linha, campo("CARGO_", lado), l.cargo);
        m_pacote.define(linha, campo("CPF_", lado), l.cpf);
        m_pacote.define(linha, campo("TIPO_", lado), l.tipo);
    }
}

} // namespace ensino
