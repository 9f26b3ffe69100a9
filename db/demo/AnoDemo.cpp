#include "db/demo/AnoDemo.h"

#include "db/BancoAno.h"
#include "db/demo/DiarioEnchimento.h"
#include "db/demo/DiarioNucleo.h"
#include "db/demo/Entidade.h"
#include "db/demo/GravadorDiario.h"
#include "db/demo/IniDemo.h"
#include "db/demo/TabelasReferencia.h"
#include "host/Erro.h"
#include "host/FbConexao.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

namespace ensino::db::demo {

namespace {

constexpr int anoMinimo = 2000;
constexpr int anoMaximo = 2099;
constexpr quint64 misturaEnchimento = 0x9E3779B97F4A7C15ull;

void validaOpcoes(const OpcoesDemo &o)
{
    if (o.ano < anoMinimo || o.ano > anoMaximo)
        throw Erro(QStringLiteral("Ano inválido: %1. Informe um exercício entre %2 e %3.").arg(o.ano).arg(anoMinimo).arg(anoMaximo));
    const qint64 minimo = minimoDeLancamentos();
    if (o.lancamentos < minimo)
        throw Erro(QStringLiteral("O exercício de demonstração precisa de pelo menos %1 lançamentos (pedidos: %2).")
                       .arg(minimo)
                       .arg(o.lancamentos));
}

fb::ParametrosConexao parametros(const QString &banco)
{
    fb::ParametrosConexao p;
    p.banco = banco;
    p.senha = QStringLiteral("trub");
    return p;
}

double carregaDiario(fb::Conexao &c, const OpcoesDemo &o)
{
    QElapsedTimer relogio;
    relogio.start();
    GravadorDiario gravador(c);
    const DestinoLancamento destino = [&gravador](const Lancamento &l) { gravador.grava(l); };
    const qint64 nucleo = minimoDeLancamentos();
    const qint64 enchimento = o.lancamentos - nucleo;
    lancaNucleo(destino, o.ano, o.semente, enchimento > 0 ? 1.0 - parteDoEnchimento : 1.0);
    lancaEnchimento(destino, enchimento, o.ano, o.semente ^ misturaEnchimento);
    gravador.confirma();
    return double(relogio.nsecsElapsed()) / 1e9;
}

} // namespace

qint64 minimoDeLancamentos()
{
    static const qint64 n = linhasDoNucleo();
    return n;
}

ResultadoDemo criaAnoDemo(const OpcoesDemo &opcoes)
{
    validaOpcoes(opcoes);
    QElapsedTimer relogio;
    relogio.start();
    const QDir base(QDir(opcoes.pasta).absolutePath());
    const QString pastaAno = base.filePath(QStringLiteral("ARQ%1").arg(opcoes.ano));
    ResultadoDemo r;
    r.banco = pastaAno + QStringLiteral("/VEXA%1.FDB").arg(opcoes.ano);
    if (QFile::exists(r.banco))
        throw Erro(QStringLiteral("O banco de dados \"%1\" já existe. Remova-o antes de gerar um novo exercício de "
                                  "demonstração.")
                       .arg(r.banco));
    if (!QDir().mkpath(pastaAno))
        throw Erro(QStringLiteral("Não foi possível criar a pasta \"%1\".").arg(pastaAno));

    const fb::ParametrosConexao p = parametros(r.banco);
    criaBancoAno(p);
    try {
        fb::Conexao c;
        c.conecta(p);
        gravaEntidade(c, opcoes.ano);
        gravaUnidadesGestoras(c, opcoes.ano);
        gravaTabelasReferencia(c, opcoes.ano);
        r.segundosDiario = carregaDiario(c, opcoes);
        r.lancamentos = opcoes.lancamentos;
    } catch (...) {
        QFile::remove(r.banco);
        throw;
    }
    r.ini = escreveIniDemo(base.absolutePath(), opcoes.ano);
    r.segundosTotal = double(relogio.nsecsElapsed()) / 1e9;
    return r;
}

} // namespace ensino::db::demo
