/*
 * Computes the indices at a list of dates on one connection. `verificaDatas` first requires at
 * least one date, every date valid and in the session's year, and a journal complete up to the
 * last date. `apuraTendencia` then opens one `Leitura` and computes the last date first and the
 * rest in their given order, reporting each point through `aviso`. Before every step it checks for
 * a cancel request. An `Erro` raised after a cancel was asked for is turned into
 * `ExecucaoInterrompida`. The points are finally sorted back into date order.
 */
#include "indices/TendenciaIndices.h"

#include "base/Erro.h"
#include "base/FormatoBrasil.h"
#include "indices/ApuracaoIndices.h"
#include "run/ExecucaoInterrompida.h"
#include "run/Interrupcao.h"
#include "service/ServicoQuadros.h"
#include "run/Leitura.h"
#include "run/ParametrosExecucao.h"
#include "run/VerificaDiario.h"

#include <algorithm>
#include <optional>

namespace ensino {

namespace {

void verificaDatas(fb::Conexao &conexao, const servico::Sessao &sessao, const QVector<QDate> &datas)
{
    if (datas.isEmpty())
        throw Erro(QStringLiteral("Informe a data final da apuração."));
    // Since the scan runs from the end, when several dates are bad the message names the one
    // nearest the end.
    for (auto d = datas.crbegin(); d != datas.crend(); ++d) // the chosen date is the last one
        if (!d->isValid() || d->year() != sessao.exercicio)
            throw Erro(QStringLiteral("A data %1 não é do exercício de %2.").arg(brasil::data(*d)).arg(sessao.exercicio));
    // Only the last date's journal is checked; the earlier dates are all before it.
    const QString falha = mensagemDiarioIncompleto(conexao, datas.last());
    if (!falha.isEmpty())
        throw Erro(falha);
}

} // namespace

QVector<QDate> datasDaTendencia(const QDate &ate)
{
    QVector<QDate> datas;
    // Day 1 plus one month minus one day is the month's last day, leap February included. For a
    // date in month 4, this gives the ends of months 1, 2 and 3, then the date itself: four dates.
    for (int mes = 1; mes < ate.month(); ++mes)
        datas << QDate(ate.year(), mes, 1).addMonths(1).addDays(-1);
    datas << ate;
    return datas;
}

QVector<PontoIndices> apuraTendencia(fb::Conexao &conexao, const servico::Sessao &sessao, const QVector<QDate> &datas,
                                     const AvisoPonto &aviso, Interrupcao *interrupcao)
{
    // The watcher lives until the function returns, covering every computation on the connection.
    std::optional<Interrupcao::Vigia> vigia;
    if (interrupcao)
        vigia.emplace(*interrupcao, conexao);
    const auto continua = [interrupcao] {
        if (interrupcao)
            interrupcao->exigeContinuar();
    };
    QVector<PontoIndices> pontos;
    try {
        continua();
        verificaDatas(conexao, sessao, datas);
        Leitura leitura(conexao);
        // `datas` is known to be non-empty here. For [m1, m2, m3, ate] the order becomes [ate, m1,
        // m2, m3].
        QVector<QDate> ordem{datas.last()};
        ordem += datas.mid(0, datas.size() - 1);
        for (const QDate &data : ordem) {
            continua();
            const ParametrosExecucao p =
                ParametrosExecucao::de(sessao.exercicio, QDate(data.year(), 1, 1), data, 0, sessao.tipoQ2);
            pontos.append({data, apuraIndices(leitura, p, data)});
            if (aviso)
                aviso(pontos.last(), int(pontos.size()), int(ordem.size()));
        }
    } catch (const ExecucaoInterrompida &) {
        // Caught first, so a cancel passes on unchanged and never reaches the `Erro` branch.
        throw;
    } catch (const Erro &) {
        // a statement the cancel stopped fails like any other: the cancel is what happened
        if (interrupcao && interrupcao->pedida())
            throw ExecucaoInterrompida();
        throw;
    }
    // The last date was computed first, so sorting is what puts the points back in date order.
    std::sort(pontos.begin(), pontos.end(), [](const PontoIndices &a, const PontoIndices &b) { return a.data < b.data; });
    return pontos;
}

} // namespace ensino
