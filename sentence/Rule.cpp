#include "sentence/Rule.h"

namespace sentence {

RuleGroup ruleGroup(Rule rule) {
    switch (rule) {
    case Rule::phrase:
        return RuleGroup::dictionary;
    case Rule::passive:
    case Rule::possessive:
    case Rule::causative:
    case Rule::firstPersonPossessive:
    case Rule::secondPersonPossessive:
    case Rule::firstPersonActor:
    case Rule::secondPersonActor:
    case Rule::imperative:
    case Rule::imperativeCausative:
        return RuleGroup::affixes;
    case Rule::pronoun:
        return RuleGroup::pronouns;
    case Rule::honorific:
    case Rule::humble:
    case Rule::speakerKeepsKrama:
        return RuleGroup::honorificAndHumble;
    case Rule::name:
    case Rule::number:
    case Rule::unknown:
        return RuleGroup::kept;
    }
    return RuleGroup::dictionary;
}

std::string_view ruleGroupName(RuleGroup group) {
    switch (group) {
    case RuleGroup::dictionary:
        return "dictionary";
    case RuleGroup::affixes:
        return "affixes";
    case RuleGroup::pronouns:
        return "pronouns";
    case RuleGroup::honorificAndHumble:
        return "honorific vs humble";
    case RuleGroup::kept:
        return "kept as typed";
    }
    return "";
}

} // namespace sentence
