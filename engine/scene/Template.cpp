/*
 * Makes node trees from template documents or live nodes, and checks templates in the content.
 * Each tree is built detached and then handed to Place, which attaches it to the world. The check
 * builds trees too, but only for the problems that come up, and throws them away.
 */
#include "engine/scene/Template.h"

#include <set>
#include <stdexcept>

#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/NodeBuilder.h"

inline namespace engine {
namespace {

// Takes over a detached tree: after release() the world owns it, and the caller gets only a
// reference.
Ref<Node> Place(std::unique_ptr<Node> built, const NodeRef& parent, Activation activation) {
    // Has to come before SetParent: joining an active parent would wake the components.
    if (activation == Activation::Inactive) built->SetActive(false);
    const Ref<Node> root = built.release();
    root->SetParent(parent, Keep::LocalPose);
    return root;
}

// A template with `partial: true` leans on the one that uses it, and is checked there.
const ContentCheck checkTemplates([] {
    for (const std::string_view kind : Blueprint::Kinds) {
        for (const Document* document : Content::OfKind(kind)) {
            if (!document->Root()["partial"].AsBool()) NodeBuilder::Build(Blueprint::Of(*document));
        }
    }
});

} // namespace

Ref<Node> Instantiate(std::string_view templateId, const NodeRef& parent, Activation activation) {
    const Document* document = Blueprint::FindTemplate(templateId);
    if (!document) throw std::runtime_error("There is no template '" + std::string(templateId) + "'");
    return Instantiate(*document, parent, activation);
}

Ref<Node> Instantiate(const Document& document, const NodeRef& parent, Activation activation) {
    return Place(NodeBuilder::Build(Blueprint::Of(document)), parent, activation);
}

Ref<Node> Clone(Node& original, const NodeRef& parent, Activation activation) {
    return Place(NodeBuilder::Copy(original), parent, activation);
}

void detail::CheckTemplateId(const Value& id, Reader& reader, bool (*accepts)(const Node& root)) {
    if (!reader.IsContent()) return;
    const Document* document = Blueprint::FindTemplate(id.AsText());
    // An unknown id is reported on any read of content, but the root's component only in the
    // check, since that costs a whole build.
    if (!reader.Expect(document != nullptr, id, "the id of a template") || !ContentCheck::IsRunning()) return;

    // Templates may name each other in a circle.
    static std::set<const Document*> underWay;
    // If A names B and B names A, building B leads to A and back to B, which is found here and
    // passed over; the outer call still judges it.
    if (!underWay.insert(document).second) return;
    const bool accepted = accepts(*NodeBuilder::Build(Blueprint::Of(*document)));
    // Taken out again, because another field may need a different component of the same template.
    underWay.erase(document);
    if (!accepted) reader.Problem(id, "the root of " + id.AsText() + " lacks the component that this field needs");
}

} // namespace engine
