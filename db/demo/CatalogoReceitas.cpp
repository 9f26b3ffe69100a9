/*
 * Defines the demo year's revenue catalogue and the rules that spread it over the year. receitas
 * builds the fixed list once, and pesosMensais gives each profile's share per month.
 * recebeEnchimento tells which revenues may receive filler entries, and codigoFormatado turns a
 * revenue code into its dotted form.
 */
#include "db/demo/CatalogoReceitas.h"

namespace ensino::db::demo {

namespace {

// Unless given otherwise, a revenue is uniform and has neither a FUNDEB deduction nor another
// deduction. milhoes times 100'000'000 gives cents, so 0.5 gives 50'000'000. Strings are read as
// UTF-8 because the names carry accents.
Receita receita(const char *codigo, const char *nome, double milhoes, const char *fongrupo, const char *vingrupo,
                const char *vincodigo, int ug, const char *conta, Perfil perfil = Perfil::Uniforme,
                bool deducaoFundeb = false, OutraDeducao outra = OutraDeducao::Nenhuma)
{
    return {QString::fromUtf8(codigo), QString::fromUtf8(nome), qint64(milhoes * 100'000'000),
            QString::fromUtf8(fongrupo), QString::fromUtf8(vingrupo), QString::fromUtf8(vincodigo), ug,
            QString::fromUtf8(conta), perfil, deducaoFundeb, outra};
}

std::vector<Receita> montaReceitas()
{
    using P = Perfil;
    using D = OutraDeducao;
    // A code is not a key. 17515001 appears twice, split between earmarkings 261 and 262 with
    // their own accounts, and 13210011 appears once per earning account. deducaoFundeb is set only
    // on the constitutional transfers.
    return {
        // Own taxes
        receita("11125001", "IPTU - Principal", 6.2, "01", "110", "000", 1, "12001-5", P::Iptu, false, D::RestituicaoADebito),
        receita("11125002", "IPTU - Multas e Juros", 0.18, "01", "110", "000", 1, "12001-5"),
        receita("11125003", "IPTU - Dívida Ativa", 1.35, "01", "110", "000", 1, "12001-5"),
        receita("11125004", "IPTU - Dívida Ativa - Multas e Juros", 0.42, "01", "110", "000", 1, "12001-5"),
        receita("11125006", "IPTU - Juros de Mora", 0.03, "01", "110", "000", 1, "12001-5"),
        receita("11125301", "ITBI - Principal", 2.6, "01", "110", "000", 1, "12001-5"),
        receita("11125302", "ITBI - Multas e Juros", 0.02, "01", "110", "000", 1, "12001-5"),
        receita("11125303", "ITBI - Dívida Ativa", 0.05, "01", "110", "000", 1, "12001-5"),
        receita("11130311", "IRRF - Rendimentos do Trabalho - Principal", 3.9, "01", "110", "000", 1, "12001-5"),
        receita("11130341", "IRRF - Outros Rendimentos - Principal", 0.85, "01", "110", "000", 1, "12001-5"),
        receita("11145111", "ISSQN - Principal", 9.4, "01", "110", "000", 1, "12001-5", P::Uniforme, false, D::AjusteACredito),
        receita("11145112", "ISSQN - Multas e Juros", 0.21, "01", "110", "000", 1, "12001-5"),
        receita("11145113", "ISSQN - Dívida Ativa", 0.95, "01", "110", "000", 1, "12001-5"),
        receita("11145114", "ISSQN - Dívida Ativa - Multas e Juros", 0.31, "01", "110", "000", 1, "12001-5"),
        receita("11145115", "ISSQN - Multas", 0.04, "01", "110", "000", 1, "12001-5"),
        receita("11220111", "Taxa de Coleta de Lixo - Principal", 1.6, "01", "110", "000", 1, "12001-5", P::Iptu),
        // Constitutional transfers (20 % withheld for FUNDEB)
        receita("17115101", "Cota-Parte do FPM - Cota Mensal - Principal", 46.8, "01", "110", "000", 1, "12002-3", P::Decendial, true),
        receita("17115201", "Cota-Parte do FPM - 1% Cota de Dezembro - Principal", 1.95, "01", "110", "000", 1, "12002-3", P::Dezembro, true),
        receita("17115501", "Cota-Parte do FPM - 1% Cota de Julho - Principal", 1.9, "01", "110", "000", 1, "12002-3", P::Julho, true),
        receita("17196101", "Cota-Parte do ITR - Principal", 0.45, "01", "110", "000", 1, "12002-3", P::Uniforme, true),
        receita("17215001", "Cota-Parte do ICMS - Principal", 39.5, "01", "110", "000", 1, "12010-4", P::Uniforme, true),
        receita("17215101", "Cota-Parte do IPVA - Principal", 8.7, "01", "110", "000", 1, "12010-4", P::Ipva, true),
        receita("17215201", "Cota-Parte do IPI - Municípios - Principal", 0.62, "01", "110", "000", 1, "12010-4", P::Uniforme, true),
        // Transfers earmarked for education
        receita("17145001", "Transferência do Salário-Educação - Principal", 2.3, "05", "201", "000", 2, "45130-0"),
        receita("17145101", "Transferências do PDDE - Principal", 0.32, "05", "207", "000", 2, "45150-4", P::Semestral),
        receita("17145201", "Transferências do PNAE - Principal", 1.15, "05", "202", "000", 2, "45140-7", P::Uniforme, false, D::RestituicaoADebito),
        receita("17145301", "Transferências do PNATE - Principal", 0.42, "05", "280", "000", 2, "45130-0"),
        receita("17149901", "Outras Transferências da União para a Educação - Principal", 0.2, "05", "291", "000", 2, "45130-0", P::Semestral),
        receita("17225201", "Convênios do Estado para a Educação - Principal", 0.5, "02", "204", "000", 2, "45160-1", P::Semestral),
        receita("17245101", "Transferências do Estado - Transporte Escolar - Principal", 0.88, "02", "230", "000", 2, "45160-1"),
        receita("21125001", "Operações de Crédito Internas - Educação - Principal", 1.8, "07", "203", "000", 1, "13050-0", P::Semestral),
        receita("24145101", "Transferências de Capital do FNDE - Principal", 0.95, "05", "280", "000", 2, "45130-0", P::Semestral),
        // FUNDEB and the Union's complements
        receita("17515001", "Transferências do FUNDEB - Principal", 23.45, "02", "261", "000", 2, "45123-7", P::Uniforme, false, D::AjusteACredito),
        receita("17515001", "Transferências do FUNDEB - Principal", 10.05, "02", "262", "000", 2, "45124-5"),
        receita("17155101", "Complementação da União ao FUNDEB - VAAF - Principal", 1.4, "05", "261", "001", 2, "45126-1"),
        receita("17155001", "Complementação da União ao FUNDEB - VAAT - Principal", 2.1, "05", "263", "002", 2, "45127-0"),
        // Financial income, booked under the earmarking of the account that earns it
        receita("13210011", "Remuneração de Depósitos Bancários - Principal", 0.62, "02", "261", "000", 2, "45125-3"),
        receita("13210011", "Remuneração de Depósitos Bancários - Principal", 0.08, "02", "262", "000", 2, "45124-5"),
        receita("13210011", "Remuneração de Depósitos Bancários - Principal", 0.09, "05", "201", "000", 2, "45131-8"),
        receita("13210011", "Remuneração de Depósitos Bancários - Principal", 0.04, "01", "211", "000", 1, "13053-5"),
        receita("13210011", "Remuneração de Depósitos Bancários - Principal", 0.07, "01", "221", "000", 1, "13054-3"),
        receita("13210011", "Remuneração de Depósitos Bancários - Principal", 0.05, "02", "253", "000", 2, "45172-5"),
        receita("13210011", "Remuneração de Depósitos Bancários - Principal", 0.06, "01", "220", "000", 1, "13052-7"),
        receita("13210011", "Remuneração de Depósitos Bancários - Principal", 0.01, "03", "240", "000", 2, "45181-4"),
        receita("13210011", "Remuneração de Depósitos Bancários - Principal", 0.9, "01", "110", "000", 1, "12001-5"),
        // Other revenue, outside education
        receita("17135001", "Transferências do SUS - Atenção Primária - Principal", 6.5, "05", "300", "000", 1, "12001-5"),
    };
}

} // namespace

const std::vector<Receita> &receitas()
{
    static const std::vector<Receita> lista = montaReceitas();
    return lista;
}

std::array<double, 12> pesosMensais(Perfil perfil)
{
    // Zero-initialised, because the one-off profiles set only some months and rely on the rest
    // being 0.
    std::array<double, 12> p{};
    // Index 0 is January: Dezembro fills index 11, Julho index 6, and Semestral splits evenly
    // between April and September.
    switch (perfil) {
    case Perfil::Uniforme:
    // Decendial shares the uniform monthly weights.
    case Perfil::Decendial:
        p.fill(1.0 / 12);
        break;
    // Each explicit table sums to 1.00; IPTU, for example, puts 0.30 in February and 0.22 in
    // March.
    case Perfil::Iptu:
        p = {0.04, 0.30, 0.22, 0.12, 0.05, 0.05, 0.04, 0.04, 0.04, 0.04, 0.03, 0.03};
        break;
    case Perfil::Ipva:
        p = {0.30, 0.22, 0.18, 0.05, 0.04, 0.04, 0.03, 0.03, 0.03, 0.03, 0.03, 0.02};
        break;
    case Perfil::Dezembro:
        p[11] = 1.0;
        break;
    case Perfil::Julho:
        p[6] = 1.0;
        break;
    case Perfil::Semestral:
        p[3] = 0.5;
        p[8] = 0.5;
        break;
    }
    // The switch has no default, so a value outside the listed cases returns twelve zeros.
    return p;
}

// Only the profiles spread over many months qualify; Dezembro, Julho and Semestral fall on one or
// two months and get no filler.
bool recebeEnchimento(const Receita &receita)
{
    return receita.perfil == Perfil::Uniforme || receita.perfil == Perfil::Iptu || receita.perfil == Perfil::Ipva
        || receita.perfil == Perfil::Decendial;
}

QString codigoFormatado(const QString &codigo)
{
    // Pads with "00" and keeps 10 characters: "11125001" becomes "1112500100" and then
    // "1112.50.01.00". A 10-digit code is only split.
    const QString d = (codigo + QStringLiteral("00")).left(10);
    // Codes shorter than 8 characters leave the last groups short or empty, for example "123"
    // gives "1230.0..".
    return d.left(4) + QLatin1Char('.') + d.mid(4, 2) + QLatin1Char('.') + d.mid(6, 2) + QLatin1Char('.') + d.mid(8, 2);
}

} // namespace ensino::db::demo
