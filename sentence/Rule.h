#pragma once

#include <cstdint>
#include <string_view>

namespace sentence {

// A named step that took an output word from the input word. Every output word is the input word
// or an entry's form with the rules listed on it.
enum class Rule : std::uint8_t {
    phrase,                 // a multi-word entry matched whole
    passive,                // di- -> dipun-
    possessive,             // -e / -ne -> -ipun / -nipun
    causative,              // -ake (and -na after a prefix) -> -aken
    firstPersonPossessive,  // -ku -> kula
    secondPersonPossessive, // -mu -> sampeyan / panjenengan
    firstPersonActor,       // dak- / tak- -> kula + the root's form
    secondPersonActor,      // kok- / ko- -> sampeyan / panjenengan + the root's form
    imperative,             // -en / -a -> the addressee + the root's form
    imperativeCausative,    // -na -> the addressee + the root's form + -aken
    pronoun,                // aku -> kula; kowe -> sampeyan, in Krama Alus panjenengan
    honorific,              // Krama Inggil for the respected person's actions, body, belongings
    humble,                 // the humble form for the speaker's own action toward them
    speakerKeepsKrama,      // no Krama Inggil for the speaker's own words
    name,                   // a proper name, kept as typed
    number,                 // digits, kept as typed
    unknown,                // no entry: kept as typed and marked
};

enum class RuleGroup : std::uint8_t { dictionary, affixes, pronouns, honorificAndHumble, kept };

RuleGroup ruleGroup(Rule rule);
std::string_view ruleGroupName(RuleGroup group);

} // namespace sentence
