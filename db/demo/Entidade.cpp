/*
 * Writes the demo municipality's identity into a Firebird database. gravaEntidade writes the
 * client record, its configuration and the logo. gravaUnidadesGestoras writes one row per
 * management unit, and gravaAssinaturas writes the default signature set as stored XML. Every tax
 * number is completed from its base digits, with the check digits computed at run time. The
 * functions only insert and never check for rows that already exist.
 */
#include "db/demo/Entidade.h"

#include "db/demo/Brasao.h"
#include "db/demo/DocumentosFicticios.h"
#include "suite/ArmazemXml.h"
#include "suite/CdsAssinatura.h"
#include "firebird/FbConexao.h"
#include "packets/PacoteXml.h"

namespace ensino::db::demo {

namespace {

// Computed once when the program starts. The same twelve digits also serve as the CNPJ of unit 1
// below.
const QString cnpjPrefeitura = cnpjFormatado(QStringLiteral("465233180001"));

struct Pessoa {
    const char *nome;
    const char *cargo;
    const char *cpf; // nine digits; the check digits are computed
};

struct Unidade {
    int empresa;
    const char *nome;
    const char *adm;
    const char *tipo;
    const char *cnpj;  // twelve digits
    int mesTrava;      // journal locked up to the end of this month
    Pessoa autoridade, contador, tesoureiro, ordenador, financas;
};

const Pessoa prefeito{"MARCOS ANTÔNIO FERREIRA LIMA", "PREFEITO MUNICIPAL", "218547306"};
const Pessoa contadora{"ANA PAULA RODRIGUES SOUZA", "CONTADORA - CRC 1SP234567/O-8", "305962148"};
const Pessoa tesoureiro{"JOSÉ CARLOS MENDES", "TESOUREIRO MUNICIPAL", "412378590"};

// Returns a QVariant so the result can go straight into a parameter list.
QVariant cpf(const Pessoa &p)
{
    return cpfFormatado(QString::fromLatin1(p.cpf));
}

// A signature block filled from a role of "Redefinir para:" (1 authority, 2 accountant, 3 treasurer).
LadoAssinatura lado(const Pessoa &p, int papel)
{
    return {true, QString::fromUtf8(p.nome), QString::fromUtf8(p.cargo), cpf(p).toString(), papel};
}

} // namespace

void gravaEntidade(fb::Conexao &c, int ano)
{
    const QString exercicio = QString::number(ano);
    c.executa(QStringLiteral("INSERT INTO VERSAO (NROSCRIPT) VALUES (15344)"));
    // Values bind in order to the ? markers, and literals fill the rest. CICLO_PPA is ano - ano %
    // 4 + 2, so 2024 gives 2026 and 2023 gives 2022.
    c.executa(QStringLiteral(
                  "INSERT INTO CADCLI (CGC, CLNT1, CLNT2, CID, ENDERE, MEXER, EST, ESTADO, EMPRESA, PCASP, DB, "
                  "CIDADE_IBGE, COD_MUNIC, CEP, HABITANTES, PRE, PREN, CON, CONN, CPFPRE, CPFCON, SEMXML, "
                  "CARREGA_XML, CONTROLE_RESERVA, CICLO_PPA, RODAPE) "
                  "VALUES (?, ?, ?, ?, ?, ?, 'SP', 'SÃO PAULO', 1, 'S', 1, '3599901', '999', '19955-000', 51437, "
                  "?, ?, ?, ?, ?, ?, 'N', 'N', 'N', ?, ?)"),
              {cnpjPrefeitura, QStringLiteral("PREFEITURA MUNICIPAL DE ") + nomeMunicipio.toUpper(),
               QStringLiteral("Estado de São Paulo"), nomeMunicipio,
               QStringLiteral("Praça Coronel Joaquim Bueno, 150 - Centro - CEP 19955-000"), exercicio,
               QString::fromUtf8(prefeito.nome), QString::fromUtf8(prefeito.cargo), QString::fromUtf8(contadora.nome),
               QString::fromUtf8(contadora.cargo), cpf(prefeito), cpf(contadora),
               ano - ano % 4 + 2, QStringLiteral("Paço Municipal - Telefone (18) 3999-1200")});
    // Fixed settings, each stored as module, parameter and value with DB 1.
    const char *configuracoes[][3] = {
        {"ENSINO", "QUADRO2", "O"},
        {"CONTABIL", "PLANO_CONTAS", "PCASP"},
        {"CONTABIL", "NIVEL_RECEITA", "8"},
    };
    for (const auto &cfg : configuracoes)
        c.executa(QStringLiteral("INSERT INTO CONFIG_VEXA (MODULO, PARAMETRO, VALOR, DB) VALUES (?, ?, ?, 1)"),
                  {QString::fromUtf8(cfg[0]), QString::fromUtf8(cfg[1]), QString::fromUtf8(cfg[2])});
    // The year and the municipality are inserted separately because their values vary.
    c.executa(QStringLiteral("INSERT INTO CONFIG_VEXA (MODULO, PARAMETRO, VALOR, DB) VALUES ('CONTABIL', 'EXERCICIO', ?, 1)"),
              {exercicio});
    c.executa(QStringLiteral("INSERT INTO CONFIG_VEXA (MODULO, PARAMETRO, VALOR, DB) VALUES ('GERAL', 'MUNICIPIO', ?, 1)"),
              {nomeMunicipio});
    c.executa(QStringLiteral("INSERT INTO LOGO (LOGO, MOSTRA) VALUES (?, 'S')"), {brasaoPng()});
}

void gravaUnidadesGestoras(fb::Conexao &c, int ano)
{
    static const Pessoa financas{"ROBERTO ALVES PEREIRA", "SECRETÁRIO MUNICIPAL DE FINANÇAS", "157963024"};
    // Unit 3 has its own officers, and units 3 and 4 repeat one person in two roles. Each mesTrava
    // sets how far that unit's journal is locked.
    static const Unidade unidades[] = {
        {1, "PREFEITURA MUNICIPAL DE SANTA AURORA DO PARANAPANEMA", "D", "P", "465233180001", 9, prefeito, contadora,
         tesoureiro, {"CLÁUDIA REGINA NASCIMENTO", "SECRETÁRIA MUNICIPAL DE ADMINISTRAÇÃO", "263045817"}, financas},
        {2, "FUNDO MUNICIPAL DE EDUCAÇÃO - SECRETARIA MUNICIPAL DE EDUCAÇÃO", "D", "F", "285410970001", 9, prefeito,
         contadora, tesoureiro, {"MARIA HELENA CASTRO DE ALMEIDA", "SECRETÁRIA MUNICIPAL DE EDUCAÇÃO", "391572604"},
         financas},
        {3, "FUNDAÇÃO MUNICIPAL DE ENSINO PROFISSIONAL SANTA AURORA", "I", "A", "071468250001", 6,
         {"LUCIANA MARTINS DE OLIVEIRA", "PRESIDENTE DA FUNDAÇÃO", "482016937"},
         {"FERNANDO LUIZ BARBOSA", "CONTADOR - CRC 1SP198765/O-2", "174839205"},
         {"SÔNIA APARECIDA TEIXEIRA", "TESOUREIRA", "529304718"},
         {"LUCIANA MARTINS DE OLIVEIRA", "PRESIDENTE DA FUNDAÇÃO", "482016937"},
         {"FERNANDO LUIZ BARBOSA", "DIRETOR ADMINISTRATIVO E FINANCEIRO", "174839205"}},
        {4, "CÂMARA MUNICIPAL DE SANTA AURORA DO PARANAPANEMA", "D", "C", "592047630001", 11,
         {"PAULO ROBERTO DIAS", "PRESIDENTE DA CÂMARA MUNICIPAL", "338105926"},
         {"RENATA CRISTINA LOPES", "CONTADORA - CRC 1SP287654/O-1", "246817395"},
         {"ANTÔNIO MARCOS RIBEIRO", "DIRETOR FINANCEIRO", "615928340"},
         {"PAULO ROBERTO DIAS", "PRESIDENTE DA CÂMARA MUNICIPAL", "338105926"},
         {"ANTÔNIO MARCOS RIBEIRO", "DIRETOR FINANCEIRO", "615928340"}},
    };
    for (const Unidade &u : unidades) {
        // The last day of mesTrava. For example, 9 gives 1 Sep, plus one month is 1 Oct, minus one
        // day is 30 Sep; 6 gives 30 Jun.
        const QDate trava = QDate(ano, u.mesTrava, 1).addMonths(1).addDays(-1);
        c.executa(QStringLiteral(
                      "INSERT INTO TABEMPRESA (EMPRESA, NOME, ADM, TIPO, CNPJ, INCORPORADO, TRAVADIARIO, "
                      "NOME_AUTORID, CARGO_AUTORID, CPF_AUTORID, NOME_CONT, CARGO_CONTADOR, CPF_CONT, "
                      "NOME_TESOU, CARGO_TESOU, CPF_TESOU, NOME_ORDENA, CARGO_ORDENA, CPF_ORDENA, "
                      "NOME_FINAN, CARGO_FINAN, CPF_FINAN) "
                      "VALUES (?, ?, ?, ?, ?, 'N', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {u.empresa, QString::fromUtf8(u.nome), QString::fromLatin1(u.adm), QString::fromLatin1(u.tipo),
                   cnpjFormatado(QString::fromLatin1(u.cnpj)), trava,
                   QString::fromUtf8(u.autoridade.nome), QString::fromUtf8(u.autoridade.cargo), cpf(u.autoridade),
                   QString::fromUtf8(u.contador.nome), QString::fromUtf8(u.contador.cargo), cpf(u.contador),
                   QString::fromUtf8(u.tesoureiro.nome), QString::fromUtf8(u.tesoureiro.cargo), cpf(u.tesoureiro),
                   QString::fromUtf8(u.ordenador.nome), QString::fromUtf8(u.ordenador.cargo), cpf(u.ordenador),
                   QString::fromUtf8(u.financas.nome), QString::fromUtf8(u.financas.cargo), cpf(u.financas)});
    }
}

void gravaAssinaturas(fb::Conexao &c)
{
    CdsAssinatura assinaturas;
    // One signature set keyed "1", holding the authority, the accountant and the treasurer in
    // roles 1 to 3.
    assinaturas.posta({QStringLiteral("1"), {lado(prefeito, 1), lado(contadora, 2), lado(tesoureiro, 3)}});
    ArmazemXml armazem(c, {});
    // The set is serialised to an XML packet and stored under the name CdsAssinatura defines.
    armazem.grava(CdsAssinatura::NOME_XML_ASSINATURA(), escrevePacoteXml(assinaturas.pacote()));
}

} // namespace ensino::db::demo
