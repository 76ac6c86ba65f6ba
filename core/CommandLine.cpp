/*
 * Reads a list of arguments into options and operands in a single pass. Reader walks the arguments
 * with one shared position, sorts each by its dashes, and hands options to ReadLong or ReadShort,
 * which look the name up and pass the result to Take or Complain. The first complaint stops the
 * pass and empties both lists, so a caller gets either a full result or a complaint.
 */
#include "core/CommandLine.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

// The pieces one after the other, appended to one string: GCC 12 takes a
// chain of + on strings at -O3 for copies that overlap and warns.
std::string Joined(std::initializer_list<std::string_view> aPieces)
{
    std::string strJoined;
    for (const std::string_view strPiece : aPieces)
        strJoined += strPiece;
    return strJoined;
}

// The known option a long name stands for: the one of that very name, else the one
// name it begins; nothing, with the complaint, for none or several.
const KnownOption* FindLong(std::string_view strName, std::span<const KnownOption> aKnown, std::string& strComplaint)
{
    // The exact name goes first, since a name that also begins a longer one would otherwise count
    // as ambiguous.
    const auto exact = std::find_if(
        aKnown.begin(), aKnown.end(), [strName](const KnownOption& known) { return known.strName == strName; });
    if (exact != aKnown.end())
        return &*exact;
    std::vector<const KnownOption*> aBegun;
    for (const KnownOption& known : aKnown) {
        // The name is empty for an argument such as "--=x"; without this test it would begin every
        // known name.
        if (!strName.empty() && known.strName.starts_with(strName))
            aBegun.push_back(&known);
    }
    if (aBegun.size() == 1)
        return aBegun.front();
    if (aBegun.empty()) {
        strComplaint = Joined({ "unknown option: --", strName });
        return nullptr;
    }
    // With "texts" and "title" known, "--t" gives "ambiguous option: --t (--texts, --title)".
    strComplaint = Joined({ "ambiguous option: --", strName, " (" });
    for (const KnownOption* pKnown : aBegun)
        strComplaint += Joined({ pKnown == aBegun.front() ? "--" : ", --", pKnown->strName });
    strComplaint += ")";
    return nullptr;
}

// The result points into the caller's table, as does that of FindLong.
const KnownOption* FindShort(char chLetter, std::span<const KnownOption> aKnown)
{
    const auto found = std::find_if(
        aKnown.begin(), aKnown.end(), [chLetter](const KnownOption& known) { return known.chShort == chLetter; });
    return found != aKnown.end() ? &*found : nullptr;
}

// Serves one Read only, which moves the result out. It refers to the arguments and the table
// without copying them, so both must outlive it.
class Reader {
public:
    Reader(const std::vector<std::string>& aArgs, std::span<const KnownOption> aKnown, bool bSkipUnknown)
        : m_aArgs(aArgs)
        , m_aKnown(aKnown)
        , m_bSkipUnknown(bSkipUnknown)
    {
    }

    ParsedCommandLine Read()
    {
        bool bOptionsEnded = false;
        // m_nAt is a member because TakeNextArgument moves it on when an option uses up the
        // following argument.
        for (m_nAt = 0; m_nAt < m_aArgs.size() && m_parsed.strComplaint.empty(); ++m_nAt) {
            const std::string& strArg = m_aArgs[m_nAt];
            // Tested before the "--" case, so that a second "--" after the first is an operand.
            if (bOptionsEnded || strArg == "-" || !strArg.starts_with('-'))
                m_parsed.aOperands.push_back(strArg);
            else if (strArg == "--")
                bOptionsEnded = true;
            else if (strArg.starts_with("--"))
                ReadLong(std::string_view(strArg).substr(2));
            else
                ReadShort(std::string_view(strArg).substr(1));
        }
        // Drops what was read before the fault, so that no half-read command line is acted on.
        if (!m_parsed.strComplaint.empty()) {
            m_parsed.aOptions.clear();
            m_parsed.aOperands.clear();
        }
        return std::move(m_parsed);
    }

private:
    void ReadLong(std::string_view strArg)
    {
        const auto nEquals = strArg.find('=');
        // Without an equals sign nEquals is npos, and substr then takes the whole argument as the
        // name.
        const std::string_view strName = strArg.substr(0, nEquals);
        std::string strComplaint;
        const KnownOption* pKnown = FindLong(strName, m_aKnown, strComplaint);
        if (pKnown == nullptr) {
            // When skipping, only this argument is passed over; a value typed as the next argument
            // is read in its own turn.
            if (!m_bSkipUnknown)
                m_parsed.strComplaint = strComplaint;
            return;
        }
        // Only the first equals sign divides: "--date=a=b" gives "a=b", and "--date=" gives an
        // empty value instead of taking the next argument.
        if (nEquals != std::string_view::npos) {
            if (!pKnown->bTakesValue)
                return Complain(Joined({ "option --", pKnown->strName, " takes no value" }));
            return Take(*pKnown, std::string(strArg.substr(nEquals + 1)));
        }
        if (!pKnown->bTakesValue)
            return Take(*pKnown, {});
        TakeNextArgument(*pKnown, Joined({ "--", pKnown->strName }));
    }

    void ReadShort(std::string_view strLetters)
    {
        // A cluster that holds a letter of another parser is not ours.
        if (m_bSkipUnknown
            && std::any_of(strLetters.begin(), strLetters.end(), [this](char ch) { return !FindShort(ch, m_aKnown); }))
            return;
        // With flags t and h, "-th" takes both in turn. Once a letter takes a value the loop ends:
        // if d does, "-d5" gives it "5", and "-d" alone looks to the next argument.
        for (std::size_t nLetter = 0; nLetter < strLetters.size(); ++nLetter) {
            const KnownOption* pKnown = FindShort(strLetters[nLetter], m_aKnown);
            if (pKnown == nullptr)
                return Complain(Joined({ "unknown option: -", strLetters.substr(nLetter, 1) }));
            if (!pKnown->bTakesValue) {
                Take(*pKnown, {});
                continue;
            }
            // The rest of the cluster is the value, or else the next argument.
            if (nLetter + 1 < strLetters.size())
                return Take(*pKnown, std::string(strLetters.substr(nLetter + 1)));
            return TakeNextArgument(*pKnown, Joined({ "-", strLetters.substr(nLetter, 1) }));
        }
    }

    void TakeNextArgument(const KnownOption& known, const std::string& strAsTyped)
    {
        // The next argument is taken whatever it looks like, even with a leading dash; only the
        // end of the list is a complaint.
        if (m_nAt + 1 >= m_aArgs.size())
            return Complain(Joined({ "option ", strAsTyped, " needs a value" }));
        // Moving m_nAt here keeps Read from seeing the value again as an argument.
        Take(known, m_aArgs[++m_nAt]);
    }

    void Take(const KnownOption& known, std::string strValue)
    {
        // Stores the table's full name, not the typed short or cut form. It is a view, so the
        // characters behind the known names must outlive the parsed result.
        m_parsed.aOptions.push_back({ known.strName, std::move(strValue) });
    }

    void Complain(std::string strComplaint)
    {
        // When skipping, the complaint stays empty, so Read carries on with the next argument.
        if (!m_bSkipUnknown)
            m_parsed.strComplaint = std::move(strComplaint);
    }

    const std::vector<std::string>& m_aArgs;
    std::span<const KnownOption> m_aKnown;
    bool m_bSkipUnknown;
    std::size_t m_nAt = 0;
    ParsedCommandLine m_parsed;
};

}

bool ParsedCommandLine::Has(std::string_view strName) const
{
    // Compares with the full name, so "version" is found even if "--ver" was typed.
    return std::any_of(
        aOptions.begin(), aOptions.end(), [strName](const GivenOption& option) { return option.strName == strName; });
}

ParsedCommandLine ParseCommandLine(
    const std::vector<std::string>& aArgs, std::span<const KnownOption> aKnown, bool bSkipUnknown)
{
    return Reader(aArgs, aKnown, bSkipUnknown).Read();
}

std::string UsageErrorText(std::string_view strProgram, std::string_view strComplaint)
{
    // For "prog" and "unknown option: --x" the first line reads "prog: unknown option: --x"; the
    // second names "prog --help".
    std::string strText(strProgram);
    strText += ": ";
    strText += strComplaint;
    strText += "\nTry '";
    strText += strProgram;
    strText += " --help' for more information.\n";
    return strText;
}
