/*
 * Holds the fixed catalogue of the demo entity's bank and investment accounts. montaContas builds
 * it once, and contasBancarias keeps it in a function-local static for the life of the program.
 * contaBancaria looks an account up by its exact number.
 */
#include "db/demo/CatalogoContas.h"

#include "db/demo/ContasPcasp.h"
#include "base/Erro.h"

namespace ensino::db::demo {

namespace {

// Arguments follow the struct's field order. contaXml and dvContaXml start empty, and the balance
// in reais becomes cents, so 4850000 gives 485000000.
ContaBancaria conta(int ug, const char *numero, const char *nome, const char *banco, const char *agencia,
                    const char *recur, const char *vingrupo, const char *vincodigo, const char *fongrupo,
                    const QString &balco, double saldoReais, bool vinculoSoNaConta = false)
{
    // Strings are read as UTF-8 because names such as "CAIXA - EDUCAÇÃO" carry accents. The cast
    // of saldoReais * 100 to qint64 drops any fraction below a cent.
    return {ug,
            QString::fromUtf8(numero),
            QString::fromUtf8(nome),
            QString::fromUtf8(banco),
            QString::fromUtf8(agencia),
            QString::fromUtf8(recur),
            QString::fromUtf8(vingrupo),
            QString::fromUtf8(vincodigo),
            QString::fromUtf8(fongrupo),
            balco,
            {},
            {},
            qint64(saldoReais * 100),
            vinculoSoNaConta};
}

std::vector<ContaBancaria> montaContas()
{
    using namespace pcasp;
    // Listed by managing unit, 1 to 4, with balco taken from the pcasp names. Only 13050-0 sets
    // vinculoSoNaConta, so only its journal entries take the earmarking from DESCON.
    std::vector<ContaBancaria> v = {
        conta(1, "12001-5", "BB - MOVIMENTO GERAL", "001", "0615-2", "GERAL", "110", "000", "01", bancoMovimento, 4850000),
        conta(1, "12002-3", "BB - FPM", "001", "0615-2", "FPM", "110", "000", "01", bancoMovimento, 1270000),
        conta(1, "12010-4", "CEF - ICMS / IPVA", "104", "0321", "ICMS/IPVA", "110", "000", "01", bancoMovimento, 980000),
        conta(1, "10-1", "CAIXA - EDUCAÇÃO", "", "", "CAIXA EDUCACAO", "200", "000", "01", caixa, 3500),
        conta(1, "13050-0", "CEF - EDUCAÇÃO 25%", "104", "0321", "EDUCACAO 25%", "220", "000", "01", bancoMovimento, 612000, true),
        conta(1, "13051-9", "CEF - EDUCAÇÃO INFANTIL", "104", "0321", "ED INFANTIL", "210", "000", "01", bancoMovimento, 233000),
        conta(1, "13052-7", "CEF - APLICAÇÃO EDUCAÇÃO", "104", "0321", "APLIC EDUCACAO", "220", "000", "01", fundoAplicacao, 1450000),
        conta(1, "13053-5", "CEF - PRÉ-ESCOLA RENDIMENTOS", "104", "0321", "PRE-ESCOLA", "211", "000", "01", fundoAplicacao, 310000),
        conta(1, "13054-3", "CEF - ENSINO FUNDAMENTAL CDB", "104", "0321", "FUNDAMENTAL CDB", "221", "000", "01", cdb, 520000),
        conta(1, "13055-1", "BB - EDUCAÇÃO OUTROS RECURSOS", "001", "0615-2", "EDUC OUTROS", "312", "000", "01", bancoMovimento, 95000),
        conta(2, "45123-7", "BB - FUNDEB 70%", "001", "0615-2", "FUNDEB 70%", "261", "000", "02", bancoMovimento, 1820000),
        conta(2, "45124-5", "BB - FUNDEB 30%", "001", "0615-2", "FUNDEB 30%", "262", "000", "02", bancoMovimento, 640000),
        conta(2, "45125-3", "BB - FUNDEB APLICAÇÃO", "001", "0615-2", "FUNDEB APLIC", "261", "000", "02", fundoAplicacao, 2750000),
        conta(2, "45126-1", "BB - FUNDEB VAAF", "001", "0615-2", "FUNDEB VAAF", "261", "001", "05", bancoMovimento, 120000),
        conta(2, "45127-0", "BB - FUNDEB VAAT", "001", "0615-2", "FUNDEB VAAT", "263", "002", "05", bancoMovimento, 210000),
        conta(2, "45130-0", "BB - SALÁRIO-EDUCAÇÃO", "001", "0615-2", "SAL-EDUCACAO", "201", "000", "05", bancoMovimento, 380000),
        conta(2, "45131-8", "BB - SALÁRIO-EDUCAÇÃO POUPANÇA", "001", "0615-2", "SAL-EDUC POUP", "201", "000", "05", poupanca, 415000),
        conta(2, "45140-7", "BB - PNAE", "001", "0615-2", "PNAE", "202", "000", "05", contaUnica, 86000),
        conta(2, "45150-4", "BB - PDDE", "001", "0615-2", "PDDE", "207", "000", "05", bancoOutras, 41000),
        conta(2, "45160-1", "BB - TRANSPORTE ESCOLAR ESTADUAL", "001", "0615-2", "TRANSP ESTADUAL", "230", "000", "02", bancoVinculada, 73000),
        conta(2, "45170-9", "CEF - FUNDEF SALDO", "104", "0321", "FUNDEF SALDO", "251", "000", "02", fundoRendaFixa, 690000),
        conta(2, "45171-7", "CEF - FUNDEF OUTRAS DESPESAS", "104", "0321", "FUNDEF OUTRAS", "252", "000", "02", fundoRendaFixa, 420000),
        conta(2, "45172-5", "CEF - FUNDEF RENDIMENTOS", "104", "0321", "FUNDEF RENDIM", "253", "000", "02", fundoRendaFixa, 48000),
        conta(2, "45180-6", "BB - EDUCAÇÃO RESTOS A PAGAR", "001", "0615-2", "EDUC RESTOS", "200", "003", "91", bancoMovimento, 265000),
        conta(2, "45181-4", "BB - EDUCAÇÃO OUTRAS APLICAÇÕES", "001", "0615-2", "EDUC OUTRAS APL", "240", "000", "03", outrasAplicacoes, 260000),
        conta(3, "77001-2", "CEF - FUNDAÇÃO DE ENSINO - MOVIMENTO", "104", "1188", "FUND ENSINO", "241", "000", "04", bancoMovimento, 185000),
        conta(4, "88001-7", "BB - CÂMARA MUNICIPAL", "001", "0615-2", "CAMARA", "110", "000", "01", bancoMovimento, 240000),
    };
    // Two accounts keep their code apart from the number, as some banks' statements deliver it.
    for (ContaBancaria &c : v) {
        // 45124-5 gets both the zero-padded code and its check digit; 45140-7 gets the code only
        // and keeps dvContaXml empty.
        if (c.conta == QLatin1String("45124-5")) {
            c.contaXml = QStringLiteral("000045124");
            c.dvContaXml = QStringLiteral("5");
        } else if (c.conta == QLatin1String("45140-7")) {
            c.contaXml = QStringLiteral("000045140");
        }
    }
    return v;
}

} // namespace

const std::vector<ContaBancaria> &contasBancarias()
{
    // Initialised on the first call; the returned reference stays valid until the program ends.
    static const std::vector<ContaBancaria> lista = montaContas();
    return lista;
}

// Linear search on the full number with hyphen and check digit, so "451245" is not found. The
// numbers in the list are all distinct, so the first match is the only one.
const ContaBancaria &contaBancaria(const QString &numero)
{
    for (const ContaBancaria &c : contasBancarias())
        if (c.conta == numero)
            return c;
    // Reached only when no account matches.
    throw Erro(QStringLiteral("Conta bancária %1 ausente do catálogo do exercício de demonstração.").arg(numero));
}

} // namespace ensino::db::demo
