/*
 * Checks how YAML templates turn into nodes, how a clone's references are rewired, and what the
 * content check reports. Probes serve as the carriers: their number, text and partner show which
 * value won and which node a reference reached.
 */
#include "engine/content/ContentCheck.h"
#include "engine/scene/Template.h"
#include "tests/engine/scene/Probe.h"

namespace {

TEST(Templates, LayOverEachOtherWithParametersSlotsAndRepeats) {
    AddContent("test/frame.yaml", R"(
        params: {title: ~, badge: false}
        Probe: {number: 1, text: kept}
        children:
          - {name: Title, Probe: {text: "${title}"}}
          - {name: Badge, if: "${badge}"}
          - {name: Body, slot: true})");
    const Ref<Node> root = Build(R"(
        use: test/frame
        with: {title: Hello}
        number: 2
        edit: {Title: {number: 3}}
        children:
          - {repeat: 2, name: "Row${number}", Probe: {number: "${index}", partner: "@Title"}})");

    EXPECT_EQ(root->Get<Probe>()->number, 2);
    EXPECT_EQ(root->Get<Probe>()->text, "kept");
    EXPECT_FALSE(root->FindChild("Badge"));
    // The children given by the user of the template land in its slot, Body. Names count from 1
    // and the index from 0, so Row2 has index 1.
    const Ref<Probe> row = root->FindChild("Body/Row2")->Get<Probe>();
    EXPECT_EQ(row->number, 1);
    EXPECT_EQ(row->partner->text, "Hello");
    EXPECT_EQ(row->partner->number, 3);
}

TEST(Clones, RemapReferencesAndActionsInsideTheCopyOnly) {
    const Ref<Node> root = Build(R"(
        name: Outside
        Probe:
        children:
          - name: Row
            Probe: {partner: "@Cell"}
            children:
              - {name: Cell, Probe: {partner: "@Outside", onPoke: {call: Probe.SetNumber, on: "@Row", with: 9}}})");
    const Ref<Probe> original = root->FindChild("Row")->Get<Probe>();
    original->text = "live";

    const Ref<Probe> copy = Clone(original, root);
    EXPECT_EQ(copy->text, "live");
    EXPECT_EQ(copy->partner->GetNode().Parent(), &copy->GetNode());
    // Outside is not part of the copied tree, so this reference still leads to the original; the
    // action on Row, which was copied, sets the copy's number to 9.
    EXPECT_EQ(copy->partner->partner, root->Get<Probe>());
    copy->partner->onPoke();
    EXPECT_EQ(std::pair(original->number, copy->number), std::pair(0, 9));
}

TEST(ContentCheck, NamesTheFileAndLineOfEachFault) {
    AddContent("test/faulty.yaml", R"(name: Faulty
Probe:
  numbr: 1
  partner: "@Nobody"
  onPoke: Probe.Explode
  number: many
children:
  - {name: A, Prob: {}}
  - {name: B, use: test/nothing}
  - {name: "${nme}"})");
    const LogCapture log;
    EXPECT_FALSE(ContentCheck::Run());
    for (const char* fault :
         {":3: Probe has no field 'numbr'", ":4: no node is called @Nobody",
          ":5: no component in reach has the action 'Probe.Explode'", ":6: expected a whole number",
          ":8: there is no component class 'Prob'", ":9: there is no template", ":10: unknown parameter"}) {
        EXPECT_TRUE(log.Has(std::string("content/test/faulty.yaml") + fault)) << fault;
    }
}

} // namespace
