#include "generators/TEnsinoQ3.h"

#include "host/FbConexao.h"
#include "host/FbConsulta.h"
#include "run/TabelaLinhas.h"

namespace ensino {

namespace {

// Appended to the commitment, liquidation and payment conditions; set by each GeraQuadro.
QString ExclusaoDespesa;

const QString kExclusaoQuadro3 = QStringLiteral(
    "  AND (COALESCE(P.CDCATEC, E.CATEC, D.CATEC, E.CATEC_ANT) not like '3.3.90.47.12%')   AND ((D.MODALIDADE <> 71) "
    "AND (D.MODALIDADE <> 73) AND (D.MODALIDADE <> 74)) ");

const QString kSubfuncao = QStringLiteral("COALESCE(P.CDSUBFUNCAO, D.SUBFUNCAO, SUBSTRING(E.CFPRO_ANT FROM 4 FOR 3))");

// The texts that identify a line; FUNCAONOME, FONGRUPODESC, VINCODIGONOME and NOME ride along.
const QStringList kChave = {QStringLiteral("QUADRO"),   QStringLiteral("FUNCAO"),    QStringLiteral("SUBFUNCAO"),
                            QStringLiteral("FONGRUPO"), QStringLiteral("VINGRUPO"),  QStringLiteral("VINCODIGO"),
                            QStringLiteral("CATEC")};
const QStringList kTextos = {QStringLiteral("FUNCAO"),        QStringLiteral("SUBFUNCAO"), QStringLiteral("FUNCAONOME"),
                             QStringLiteral("FONGRUPO"),      QStringLiteral("FONGRUPODESC"),
                             QStringLiteral("VINGRUPO"),      QStringLiteral("VINCODIGO"),
                             QStringLiteral("VINCODIGONOME"), QStringLiteral("CATEC"),     QStringLiteral("NOME")};
const QStringList kValores = {QStringLiteral("INICIAL"), QStringLiteral("ATUALIZADO"), QStringLiteral("EMPENHADO"),
                              QStringLiteral("LIQUIDADO"), QStringLiteral("PAGO")};

QString consulta(const QString &alias, const QString &where)
{
    const bool dotacao = alias == QLatin1String("INICIAL") || alias == QLatin1String("ATUALIZADO");
    const QString valor = dotacao ? QStringLiteral("CAST(COALESCE(SUM(P.DEBIT)-SUM(P.CREDI),0) AS NUMERIC(14,2)) AS \"")
                                  : QStringLiteral("CAST(COALESCE(SUM(P.CREDI)-SUM(P.DEBIT),0) AS NUMERIC(14,2)) AS \"");
    return QStringLiteral(
               "SELECT COALESCE(P.CDFUNCAO,    D.FUNCAO,    SUBSTRING(E.CFPRO_ANT FROM 1 FOR 2)) AS \"FUNCAO\", "
               "COALESCE(P.CDSUBFUNCAO, D.SUBFUNCAO, SUBSTRING(E.CFPRO_ANT FROM 4 FOR 3)) AS \"SUBFUNCAO\", "
               "S.NOME AS \"FUNCAONOME\", P.FONGRUPO, F.FONGRUPODESC, COALESCE(P.VINGRUPO,'000') AS \"VINGRUPO\", "
               "COALESCE(P.VINCODIGO,'000') AS \"VINCODIGO\", V.VINCODIGONOME, "
               "COALESCE(P.CDCATEC, E.CATEC, D.CATEC, E.CATEC_ANT) AS \"CATEC\", T.NOME, ")
        + valor + alias
        + QStringLiteral(
               "\" FROM CONDIA_TCE P LEFT JOIN FONGRUPO F     ON F.FONGRUPO  = P.FONGRUPO "
               "LEFT JOIN VINCODIGO V    ON V.VINGRUPO  = P.VINGRUPO AND V.VINCODIGO = P.VINCODIGO "
               "LEFT JOIN DESDIS D       ON D.FICHA     = P.FICHA_DES "
               "LEFT JOIN DESPES E       ON E.PKEMP     = P.PKEMP "
               "LEFT JOIN TABCATEC T     ON T.CATEC     = COALESCE(P.CDCATEC, E.CATEC, D.CATEC, E.CATEC_ANT) "
               "LEFT JOIN TABSUBFUNCAO S ON S.SUBFUNCAO = COALESCE(P.CDSUBFUNCAO, D.SUBFUNCAO, "
               "SUBSTRING(E.CFPRO_ANT FROM 4 FOR 3)) ")
        + where + QStringLiteral("GROUP BY 1,2,3,4,5,6,7,8,9,10 ") + QStringLiteral("ORDER BY 1,2,3,5,6,8");
}

QVector<DefCampo> campos()
{
    QVector<DefCampo> c = {
        {QStringLiteral("QUADRO"), TipoCampo::Inteiro},
        {QStringLiteral("SEQ"), TipoCampo::Inteiro},
        {QStringLiteral("FUNCAO"), TipoCampo::Texto, 3},
        {QStringLiteral("SUBFUNCAO"), TipoCampo::Texto, 3},
        {QStringLiteral("FUNCAONOME"), TipoCampo::Texto, 70},
        {QStringLiteral("TITULO"), TipoCampo::Texto, 255},
        {QStringLiteral("FONGRUPO"), TipoCampo::Texto, 3},
        {QStringLiteral("FONGRUPODESC"), TipoCampo::Texto, 70},
        {QStringLiteral("VINGRUPO"), TipoCampo::Texto, 3},
        {QStringLiteral("VINCODIGO"), TipoCampo::Texto, 3},
        {QStringLiteral("VINCODIGONOME"), TipoCampo::Texto, 70},
        {QStringLiteral("CATEC"), TipoCampo::Texto, 13},
        {QStringLiteral("NOME"), TipoCampo::Texto, 60},
    };
    for (const QString &v : kValores)
        c.append({v, TipoCampo::Real});
    return c;
}

} // namespace

TEnsinoQ3::Fragmentos TEnsinoQ3::fragmentos(const QString &subfuncao)
{
    const QString resto = QStringLiteral("(P.DATAE <= ") + parametros.DataFimSQL + QStringLiteral(") ")
        + QStringLiteral("  AND (COALESCE(P.CDFUNCAO,    D.FUNCAO,    SUBSTRING(E.CFPRO_ANT FROM 1 FOR 2)) = 12) ")
        + subfuncao;
    const QString dotacao = resto + QStringLiteral("AND (P.IE <> 34) ");
    const QString execucao = resto + QStringLiteral("  AND (P.VINGRUPO LIKE '2%' or P.VINGRUPO = '312') AND (P.IE <> 34) ")
        + ExclusaoDespesa;
    return {
        QStringLiteral("WHERE (P.BALCO LIKE '522110100')   AND ") + dotacao,
        QStringLiteral("WHERE (P.BALCO LIKE '5221%') AND (P.BALCO NOT LIKE '52213%')   AND ") + dotacao,
        QStringLiteral("WHERE ((P.BALCO LIKE '62213%') or (P.BALCO LIKE '853210000') or (P.BALCO LIKE '853220000') or "
                       "(P.BALCO LIKE '853230000') or (P.BALCO LIKE '853240000'))   AND ")
            + execucao,
        QStringLiteral("WHERE ((P.BALCO LIKE '622130300') OR (P.BALCO LIKE '622130400') OR (P.BALCO LIKE '853230000') "
                       "OR (P.BALCO LIKE '853240000'))   AND ")
            + execucao,
        QStringLiteral("WHERE ((P.BALCO LIKE '622130400') OR (P.BALCO LIKE '853240000'))   AND ") + execucao,
    };
}

void TEnsinoQ3::InsereLinhas(int quadro, int seq, const QString &titulo, const Fragmentos &f, TabelaLinhas &cds,
                             fb::Conexao &conexao)
{
    for (int i = 0; i < int(kValores.size()); ++i) {
        const QString &coluna = kValores[i];
        auto q = conexao.consulta(consulta(coluna, f[i]));
        while (q.proxima()) {
            const double x = parametros.valor(q.real(coluna));
            QVariantList chave = {quadro};
            for (int k = 1; k < kChave.size(); ++k)
                chave << q.texto(kChave[k]);
            // The initial appropriation opens the lines; the other columns find theirs or open one.
            int r = i == 0 ? -1 : cds.localiza(kChave, chave);
            if (r < 0) {
                r = cds.acrescenta();
                cds.define(r, QStringLiteral("QUADRO"), quadro);
                cds.define(r, QStringLiteral("SEQ"), seq);
                cds.define(r, QStringLiteral("TITULO"), titulo);
                for (const QString &t : kTextos)
                    cds.define(r, t, q.texto(t));
                for (const QString &v : kValores)
                    cds.define(r, v, 0.0);
            }
            cds.define(r, coluna, x);
        }
    }
}

void TEnsinoQ3::GeraQuadro(fb::Conexao &Conexao, TabelaLinhas &CDS, const QString &QUADRO)
{
    ExclusaoDespesa = QUADRO == QLatin1String("3") ? kExclusaoQuadro3 : QString();

    CDS.prepara(campos());

    InsereLinhas(1, 1, QStringLiteral("FUNÇÃO: 12 - EDUCAÇÃO / SUBFUNÇÕES TÍPICAS DE EDUCAÇÃO"),
                 fragmentos(QStringLiteral("  AND ((") + kSubfuncao + QStringLiteral(" >= 361) ") + QStringLiteral("  AND (")
                            + kSubfuncao + QStringLiteral(" <= 368)) ")),
                 CDS, Conexao);
    InsereLinhas(2, 3, QStringLiteral("FUNÇÃO: 12 - EDUCAÇÃO / SUBFUNÇÕES ATÍPICAS DE EDUCAÇÃO"),
                 fragmentos(QStringLiteral("  AND ((") + kSubfuncao + QStringLiteral(" = 122) OR (") + kSubfuncao
                            + QStringLiteral(" = 128) OR (") + kSubfuncao + QStringLiteral(" = 306)) ")),
                 CDS, Conexao);

    CDS.defineIndice(QStringLiteral("QUADRO;FUNCAO;SUBFUNCAO;FONGRUPO;VINGRUPO;VINCODIGO;CATEC"));
    CDS.abre();
}

} // namespace ensino
