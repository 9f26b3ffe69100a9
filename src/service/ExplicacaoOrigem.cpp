/*
 * Turns an origin node into an explanation that the origin window, the printed list and the CSV
 * all read. The constructor describes the subject and walks its origin tree depth first into
 * numbered calculation lines. When every leaf of that tree is a journal group, it reads each
 * distinct group's entries through the connection and evaluates the tree again from their totals,
 * to compare with the amount in the statement. The static describe functions give the text of each
 * node kind and table row. celulas and celulasDoCalculo turn the stored lines into rows, choosing
 * entries or computation by m_porLancamentos; after construction nothing changes the members.
 */
#include "service/ExplicacaoOrigem.h"

#include "generators/NomeOperacao.h"
#include "base/Erro.h"
#include "base/FormatoBrasil.h"
#include "table/Arredonda.h"
#include "run/ConsultaDiario.h"
#include "table/LinhaFonte.h"
#include "files/Planilha.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace ensino {

namespace {

using Tipo = Origem::Tipo;

// An empty operation gives the table's own name. Otherwise it gives the operation's name, followed
// by the table in parentheses when there is one: table "cdsQ1" with an operation gives
// nomeOperacao(operacao) + " (cdsQ1)".
QString nomeTabela(const QString &tabela, const QString &operacao)
{
    if (operacao.isEmpty())
        return tabela;
    const QString nome = nomeOperacao(operacao);
    return tabela.isEmpty() ? nome : nome + QStringLiteral(" (") + tabela + QLatin1Char(')');
}

QString pesos(const ConsultaDiario &c)
{
    // With both weights set, the sign of the debit weight chooses the order of the difference;
    // with only one set, that side alone is named.
    if (c.pesoDebito != 0 && c.pesoCredito != 0)
        return c.pesoDebito > 0 ? QStringLiteral("débitos − créditos") : QStringLiteral("créditos − débitos");
    return c.pesoDebito != 0 ? QStringLiteral("débitos") : QStringLiteral("créditos");
}

// The accounts the query's condition names: "contas 5211% exceto 521120101%".
QString contas(const ConsultaDiario &c)
{
    // Matches each "P.BALCO LIKE '…'" or "P.BALCO NOT LIKE '…'" in the condition, in any letter
    // case. Group 1 is filled only by NOT, which sends the pattern to the excluded list.
    static const QRegularExpression conta(QStringLiteral("P\\.BALCO\\s+(NOT\\s+)?LIKE\\s+'([^']+)'"),
                                          QRegularExpression::CaseInsensitiveOption);
    QStringList incluidas, excluidas;
    for (auto m = conta.globalMatch(c.condicao); m.hasNext();) {
        const QRegularExpressionMatch achada = m.next();
        (achada.captured(1).isEmpty() ? incluidas : excluidas) << achada.captured(2);
    }
    // Stays empty when the condition names no account pattern, so the group's description then
    // ends after the weights.
    QString t;
    if (!incluidas.isEmpty())
        t = QStringLiteral(" das contas ") + incluidas.join(QStringLiteral(", "));
    if (!excluidas.isEmpty())
        t += QStringLiteral(" exceto ") + excluidas.join(QStringLiteral(", "));
    return t;
}

// An addition's operands that are additions show their own operands at the same depth.
QVector<OrigemPtr> operandosVisiveis(const Origem &no)
{
    // Nested additions are flattened by recursion, so a + (b + c) lists a, b and c under one
    // "Soma" line. Other kinds keep their own operands, and an addition among them is flattened
    // when its turn comes.
    if (no.tipo() != Tipo::Adicao)
        return no.operandos();
    QVector<OrigemPtr> r;
    for (const OrigemPtr &o : no.operandos())
        r += o->tipo() == Tipo::Adicao ? operandosVisiveis(*o) : QVector<OrigemPtr>{o};
    return r;
}

QString centavos(qint64 valor, bool planilha)
{
    // The flag passed is true outside a spreadsheet and false inside one, so the two outputs
    // format the same cents differently.
    return brasil::centavos(valor, !planilha);
}

} // namespace

QString ExplicacaoOrigem::textoValor(double valor)
{
    // A value that rounding to 2 places leaves unchanged prints with 2 decimals. Others print with
    // 6 and lose their trailing zeros: 0.125 gives "0,125000" and then "0,125".
    if (Arredonda(2, valor) == valor)
        return brasil::numero(valor, 2);
    QString t = brasil::numero(valor, 6);
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    return t;
}

QString ExplicacaoOrigem::textoDaLinha(const LinhaCalculo &linha)
{
    // A whole-number constant of the rule prints as an integer, 70 rather than 70,00; computed
    // values always go through textoValor.
    if (linha.no->tipo() == Tipo::Constante && linha.valor == std::trunc(linha.valor))
        return brasil::inteiro(qint64(linha.valor));
    return textoValor(linha.valor);
}

QString ExplicacaoOrigem::chaveDaLinha(const LinhaFonte &linha)
{
    QStringList partes;
    for (int i = 0; i < linha.campos.size() && i < linha.valores.size(); ++i) {
        const DefCampo &c = linha.campos[i];
        const QVariant &v = linha.valores[i];
        // Only integer fields and texts of at most 13 characters count as key fields, so longer
        // texts such as titles are left out. Invalid, null or empty values are skipped, and
        // integers are written through toLongLong so they carry no decimals.
        const bool codigo = c.tipo == TipoCampo::Inteiro || (c.tipo == TipoCampo::Texto && c.tamanho <= 13);
        if (!codigo || !v.isValid() || v.isNull() || v.toString().isEmpty())
            continue;
        partes << c.nome + QLatin1Char('=') + (c.tipo == TipoCampo::Inteiro ? QString::number(v.toLongLong()) : v.toString());
    }
    return partes.join(QLatin1Char(';'));
}

QString ExplicacaoOrigem::descreveLinha(const LinhaFonte &linha)
{
    // The table and key always appear; the TITULO column is added only when it holds something
    // besides blanks.
    QString t = nomeTabela(linha.tabela, linha.operacao) + QStringLiteral(" · ") + chaveDaLinha(linha);
    const QString titulo = linha.valor(QStringLiteral("TITULO")).toString().trimmed();
    if (!titulo.isEmpty())
        t += QStringLiteral(" · ") + titulo;
    return t;
}

QString ExplicacaoOrigem::descreve(const Origem &no)
{
    switch (no.tipo()) {
    case Tipo::Constante:
        return QStringLiteral("Número da regra");
    case Tipo::Grupo: {
        const ConsultaDiario &c = *no.consulta();
        QStringList grupo;
        // Key values pair with nomesGrupo by position. Invalid or null positions are skipped, so a
        // group over every value shows no " · " part.
        for (int i = 0; i < c.nomesGrupo.size() && i < no.chave().size(); ++i)
            if (const QVariant &v = no.chave()[i]; v.isValid() && !v.isNull())
                grupo << c.nomesGrupo[i] + QLatin1Char('=') + v.toString();
        // Example: "Lançamentos do diário: <coluna> (débitos − créditos) das contas 5211%",
        // followed by the group's fields when it has any.
        return QStringLiteral("Lançamentos do diário: %1 (%2)%3").arg(c.coluna, pesos(c), contas(c))
            + (grupo.isEmpty() ? QString() : QStringLiteral(" · ") + grupo.join(QStringLiteral("; ")));
    }
    case Tipo::Celula:
        return descreveLinha(*no.linha()) + QStringLiteral(" · ") + no.campo();
    case Tipo::Soma:
        // A sum over no rows says so. Primeira over no rows adds that it gives 0.
        return QStringLiteral("Soma de %1 das linhas de %2 com %3%4")
            .arg(no.campo(), nomeTabela({}, no.tabela()), no.filtro().simplified(),
                 no.operandos().isEmpty() ? QStringLiteral(": nenhuma linha") : QString());
    case Tipo::Primeira:
        return QStringLiteral("%1 da primeira linha de %2 com %3%4")
            .arg(no.campo(), nomeTabela({}, no.tabela()), no.filtro().simplified(),
                 no.operandos().isEmpty() ? QStringLiteral(": nenhuma linha, 0") : QString());
    case Tipo::Adicao:
        return QStringLiteral("Soma");
    case Tipo::Subtracao:
        return QStringLiteral("Diferença: o primeiro menos o segundo");
    case Tipo::Multiplicacao:
        return QStringLiteral("Produto");
    case Tipo::Divisao:
        return QStringLiteral("Divisão: o primeiro pelo segundo");
    case Tipo::Arredondamento:
        return QStringLiteral("Arredondamento a %1 casas decimais").arg(no.casas());
    case Tipo::Absoluto:
        return QStringLiteral("Valor absoluto");
    case Tipo::Maior:
        return QStringLiteral("O maior dos dois");
    }
    // Reached only by a kind the switch does not list, which gets an empty description.
    return {};
}

ExplicacaoOrigem::ExplicacaoOrigem(fb::Conexao &conexao, OrigemPtr assunto)
{
    // A null subject is the one case that raises, before any member is set.
    if (!assunto)
        throw Erro(QStringLiteral("Este texto não é um valor com origem registrada."));
    m_titulo = descreve(*assunto);
    m_valor = assunto->valor();
    // For a cell, the tree explained is the origin its row recorded for that field, while the
    // title and value still come from the cell node itself.
    const OrigemPtr raiz = assunto->tipo() == Tipo::Celula ? assunto->linha()->origem(assunto->campo()) : assunto;
    if (!raiz) {
        // A cell no query or computation wrote keeps the 0 it was opened with.
        m_porLancamentos = m_valor == 0;
        // With no parts, a zero still counts as read from the journal, so the entry list is empty
        // and totais() closes with "0 lançamento(s), total 0,00". Any other value gets this notice
        // and shows no computation lines.
        m_aviso = m_valor == 0 ? QStringLiteral("Nenhum lançamento do diário chegou a este valor: 0,00.")
                               : QStringLiteral("A origem deste valor não foi registrada.");
        return;
    }
    // The calculation lines must exist before the parts are built, because each part takes its
    // node from them.
    montaCalculo(raiz, 0);

    const QVector<const Origem *> folhas = raiz->folhas();
    // The entries replace the computation only when every leaf is a journal group; a constant or a
    // cell among the leaves keeps the computation as the list. An empty set of leaves also keeps
    // it.
    m_porLancamentos = !folhas.isEmpty()
        && std::all_of(folhas.begin(), folhas.end(), [](const Origem *f) { return f->tipo() == Tipo::Grupo; });
    if (!m_porLancamentos)
        return;
    // One group node can be a leaf more than once. It is kept once, by pointer, in order of first
    // appearance, so each group is read once and becomes one part.
    QVector<const Origem *> grupos;
    for (const Origem *f : folhas)
        if (!grupos.contains(f))
            grupos << f;
    const QVector<LancamentosGrupo> lidos = leLancamentos(conexao, grupos);
    QHash<const Origem *, double> totais;
    for (int i = 0; i < grupos.size(); ++i) {
        // The line montaCalculo appended for this group node supplies the shared pointer kept in
        // the part; lidos is indexed by the same position as grupos.
        const auto linha = std::find_if(m_calculo.cbegin(), m_calculo.cend(),
                                        [&](const LinhaCalculo &l) { return l.no.get() == grupos[i]; });
        m_partes.append({linha->no, descreve(*grupos[i]), lidos[i]});
        // Totals come in cents, so 12345 becomes 123.45 when the tree is evaluated.
        totais.insert(grupos[i], lidos[i].total / 100.0);
    }
    // Each group leaf is replaced by today's total; a leaf missing from the hash would count as 0.
    m_valorDosLancamentos = raiz->avalia([&](const Origem &f) { return totais.value(&f); });
    // The doubles are compared exactly, so any difference at all brings the notice.
    if (m_valorDosLancamentos != m_valor)
        m_aviso = QStringLiteral("Os lançamentos do diário mudaram depois que o quadro foi gerado: hoje eles dão %1, "
                                 "o quadro mostra %2. Gere o quadro de novo.")
                      .arg(textoValor(m_valorDosLancamentos), textoValor(m_valor));
}

void ExplicacaoOrigem::montaCalculo(const OrigemPtr &no, int nivel)
{
    // Cells and groups are opened in a window of their own through abre, so here they take the
    // next number after the highest so far and their operands are not listed. Numbers follow the
    // depth-first order: 1, 2, 3…
    const bool abre = no->tipo() == Tipo::Celula || no->tipo() == Tipo::Grupo;
    int numero = 0;
    if (abre)
        for (const LinhaCalculo &l : m_calculo)
            numero = std::max(numero, l.numero);
    m_calculo.append({nivel, descreve(*no), no->valor(), no, abre ? numero + 1 : 0});
    if (!abre)
        for (const OrigemPtr &o : operandosVisiveis(*no))
            montaCalculo(o, nivel + 1);
}

OrigemPtr ExplicacaoOrigem::abre(int numero) const
{
    // Lines that do not open carry 0, and 0 or a negative number is rejected, so a null is
    // returned rather than one of those lines.
    for (const LinhaCalculo &l : m_calculo)
        if (numero > 0 && l.numero == numero)
            return l.no;
    return nullptr;
}

QStringList ExplicacaoOrigem::cabecalho() const
{
    // Three columns for the computation. The entries get ten, with "Parte" first only when there
    // is more than one part.
    if (!m_porLancamentos)
        return {QStringLiteral("Nº"), QStringLiteral("Cálculo"), QStringLiteral("Valor")};
    QStringList c = {QStringLiteral("Data"),         QStringLiteral("Lançamento"), QStringLiteral("Conta"),
                     QStringLiteral("Classificação"), QStringLiteral("Fonte"),      QStringLiteral("Vínculo"),
                     QStringLiteral("Empenho"),       QStringLiteral("Histórico"),  QStringLiteral("Débito"),
                     QStringLiteral("Crédito")};
    if (m_partes.size() > 1)
        c.prepend(QStringLiteral("Parte"));
    return c;
}

// In a spreadsheet: texts guarded against formulas, amounts without thousands separators; the
// depth in a column of its own instead of the indentation.
QVector<QStringList> ExplicacaoOrigem::celulasDoCalculo(bool planilha) const
{
    QVector<QStringList> r;
    for (const LinhaCalculo &l : m_calculo) {
        const QString valor = textoDaLinha(l);
        // The window indents each level by four spaces. A spreadsheet puts the level in a column
        // of its own in front, guards the description, and drops the dots from the value:
        // "1.234,56" becomes "1234,56".
        QStringList linha = {l.numero > 0 ? QString::number(l.numero) : QString(),
                             planilha ? celulaPlanilha(l.descricao, QLatin1Char(';'))
                                      : QString(l.nivel * 4, QLatin1Char(' ')) + l.descricao,
                             planilha ? QString(valor).remove(QLatin1Char('.')) : valor};
        if (planilha)
            linha.prepend(QString::number(l.nivel));
        r.append(linha);
    }
    return r;
}

QVector<QStringList> ExplicacaoOrigem::linhasDoCalculo() const
{
    return celulasDoCalculo(false);
}

QVector<QStringList> ExplicacaoOrigem::celulas(bool planilha) const
{
    const QChar separador = QLatin1Char(';');
    auto texto = [&](const QString &t) { return planilha ? celulaPlanilha(t, separador) : t; };
    if (!m_porLancamentos)
        return celulasDoCalculo(planilha);
    QVector<QStringList> r;
    for (int p = 0; p < m_partes.size(); ++p)
        for (const Lancamento &l : m_partes[p].lido.lancamentos) {
            // One row per entry, part by part in the order read. The part number, counting from 1,
            // is added only when there are several parts.
            QStringList linha = {brasil::data(l.data), QString::number(l.id), texto(l.conta), texto(l.classificacao),
                                 texto(l.fonte), texto(l.vinculo), texto(l.empenho), texto(l.historico),
                                 centavos(l.debito, planilha), centavos(l.credito, planilha)};
            if (m_partes.size() > 1)
                linha.prepend(QString::number(p + 1));
            r.append(linha);
        }
    return r;
}

QVector<QStringList> ExplicacaoOrigem::linhas() const
{
    return celulas(false);
}

QStringList ExplicacaoOrigem::totais() const
{
    QStringList t;
    if (m_porLancamentos) {
        for (int p = 0; p < m_partes.size(); ++p) {
            const ParteLancamentos &parte = m_partes[p];
            const QString quantos = brasil::inteiro(qint64(parte.lido.lancamentos.size()));
            // Several parts are each named with their description. A single part notes that its
            // total comes before the unit's division and the rounding.
            t << (m_partes.size() > 1 ? QStringLiteral("Parte %1 (%2): %3 lançamento(s), total %4")
                                            .arg(p + 1)
                                            .arg(parte.descricao, quantos, brasil::centavos(parte.lido.total))
                                      : QStringLiteral("%1 lançamento(s), total %2 (antes da divisão pela unidade e do "
                                                       "arredondamento)")
                                            .arg(quantos, brasil::centavos(parte.lido.total)));
        }
        // The amount that no entry reached has no parts but still gets a totals line.
        if (m_partes.isEmpty())
            t << QStringLiteral("0 lançamento(s), total 0,00");
    }
    t << QStringLiteral("Valor no quadro: %1").arg(textoValor(m_valor));
    if (!m_aviso.isEmpty())
        t << m_aviso;
    return t;
}

void ExplicacaoOrigem::gravaCsv(AlvoSaida &alvo) const
{
    const QChar separador = QLatin1Char(';');
    QStringList cabecalhos;
    if (m_porLancamentos) {
        cabecalhos = {QStringLiteral("DATA"),    QStringLiteral("LANCAMENTO"), QStringLiteral("CONTA"),
                      QStringLiteral("CLASSIFICACAO"), QStringLiteral("FONTE"), QStringLiteral("VINCULO"),
                      QStringLiteral("EMPENHO"), QStringLiteral("HISTORICO"), QStringLiteral("DEBITO"),
                      QStringLiteral("CREDITO")};
        if (m_partes.size() > 1)
            cabecalhos.prepend(QStringLiteral("PARTE"));
    } else {
        // These four follow the order celulasDoCalculo(true) writes: the level it prepends, then
        // the number, the description and the value.
        cabecalhos = {QStringLiteral("NIVEL"), QStringLiteral("LINHA"), QStringLiteral("CALCULO"), QStringLiteral("VALOR")};
    }
    QStringList linhas = {cabecalhos.join(separador)};
    for (const QStringList &celulasDaLinha : celulas(true))
        linhas << celulasDaLinha.join(separador);
    // The header row and the rows, each joined by ";", go out together to the batch's target.
    gravaPlanilha(linhas, alvo);
}

} // namespace ensino
