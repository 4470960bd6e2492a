#include "core/KEOMemory.h"
#include "resources/KEOResource.h"
#include "resources/KEOResourceFactory.h"
#include "resources/KEOResourceGroup.h"
#include "resources/KEOResourceManager.h"
#include "StubPlatform.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// What the test resources did, shared by all of them.
struct Journal {
    // Filled only by the constructor that takes an XML element, so it lists what a catalogue
    // produced and leaves out resources that a test adds by hand.
    std::vector<std::string> created;
    // Holds one id for each call of Load, failed attempts included, so counting an id tells how
    // often the manager tried.
    std::vector<std::string> loads;
    std::vector<std::string> frees;
    std::vector<std::string> deleted;
    void Clear() { *this = Journal(); }
};
Journal journal;

// A resource whose load fails when its file is "fail" and never sticks when it is "stream"
// (as a music track, which never reports itself loaded).
class TestResource : public KEOResource {
public:
    TestResource(TiXmlElement* element, KEOResourceType type) : KEOResource(element, type) {
        journal.created.push_back(id);
    }
    TestResource(const std::string& id, const std::string& file, KEOResourceType type = KEO_RESOURCE_TYPE_IMAGE)
        : KEOResource(id, file, type) {}
    ~TestResource() override { journal.deleted.push_back(id); }

    bool Load() override {
        // Noted before the outcome is decided, so that a failed load is counted too.
        journal.loads.push_back(id);
        if (filename == "fail") return false;
        // A file named "stream" reports success yet stays unloaded, so the manager finds it
        // unloaded at every request.
        loaded = filename != "stream";
        return true;
    }
    void Free() override {
        journal.frees.push_back(id);
        loaded = false;
    }
    // Half a megabyte, so the sizes in the memory dump follow from the number of resources: six of
    // them make 3.00 MB.
    unsigned Size() override { return 512 * 1024; }
};

class TestFactory : public KEOResourceFactory {
public:
    KEOResource* CreateResource(const std::string& id, const std::string& file, KEOResourceType type) override {
        return KEONEW TestResource(id, file, type);
    }
    KEOResource* CreateResourceFromXML(TiXmlElement* element, KEOResourceType type) override {
        // Returns nothing for a missing element and for the kinds that have no object of their
        // own, as the tests of the desktop factory expect there too.
        if (!element || type == KEO_RESOURCE_TYPE_STREAM || type == KEO_RESOURCE_TYPE_GROUP) return nullptr;
        return KEONEW TestResource(element, type);
    }
};

std::string Fixture(const std::string& name) { return std::string(KEO_TEST_FIXTURES) + "/catalogue/" + name; }

// Lists the members in the group's own order. A null group gives an empty list, so a missing group
// shows as a failed comparison and not as a crash.
std::vector<std::string> MemberIds(KEOResourceGroup* group) {
    std::vector<std::string> ids;
    if (group)
        for (KEOResource* r : group->GetResources()) ids.push_back(r->GetId());
    return ids;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class ResourceManagerTest : public ::testing::Test {
protected:
    ResourceManagerTest() : platform([] { return KEONEW TestFactory(); }) {}

    void SetUp() override {
        platform.Install();
        // Deleting the manager after the previous test also deleted its resources, and they noted
        // that in the journal. It has to be cleared before this test starts counting.
        journal.Clear();
        manager = KEOResourceManager::SharedResourceManager();
    }
    void TearDown() override { KEOResourceManager::DeleteResourceManager(); }

    // Runs fn and returns what it logged.
    template <typename Fn>
    std::string Logged(Fn fn) {
        testing::internal::CaptureStdout();
        fn();
        return testing::internal::GetCapturedStdout();
    }
    std::string Read(const std::string& name) {
        return Logged([&] { manager->LoadResources(Fixture(name)); });
    }
    // Registers a resource without a catalogue. The manager owns it from then on, so the returned
    // pointer is good only until the id is replaced or the manager deletes its resources.
    TestResource* Add(const std::string& id, const std::string& file = "ok") {
        TestResource* r = KEONEW TestResource(id, file);
        manager->AddResource(id, r);
        return r;
    }

    StubPlatform platform;
    // Has to be fetched again after DeleteResourceManager, because the old pointer then leads to a
    // deleted object.
    KEOResourceManager* manager = nullptr;
};

TEST_F(ResourceManagerTest, CatalogueRegistersKindsAndGroups) {
    std::string log = Read("groups.xml");
    EXPECT_TRUE(Contains(log, "[KEOResourceManager] INFO   Start loading resources...\n")) << log;
    EXPECT_TRUE(Contains(log, "[KEOResourceManager] INFO   ...done!\n")) << log;
    EXPECT_FALSE(Contains(log, "ERROR")) << log;
    EXPECT_FALSE(Contains(log, "WARN")) << log;

    struct Case {
        const char* id;
        bool registered;
    } cases[] = {
        {"logo", true},     {"button", true}, {"menu_font", true}, {"click", true}, {"tune", true},
        {"walk", true},     {"board", true},  {"run", true},       {"deep", false}, {"unknown_in_group", false},
        {"unknown", false}, {"radio", false}};
    for (const Case& c : cases) EXPECT_EQ(manager->HasResource(c.id), c.registered) << c.id;

    // Ungrouped resources are registered before the groups' resources.
    EXPECT_EQ(journal.created,
              (std::vector<std::string>{"logo", "click", "tune", "walk", "button", "menu_font", "board", "run"}));
    EXPECT_EQ(MemberIds(manager->GetGroup("menu")), (std::vector<std::string>{"button", "menu_font"}));
    EXPECT_EQ(MemberIds(manager->GetGroup("game")), (std::vector<std::string>{"board", "run"}));
    EXPECT_EQ(manager->GetGroup("nested"), nullptr);
    // Groups and resources are looked up separately: the id of a registered resource is not the
    // name of a group.
    EXPECT_EQ(manager->GetGroup("logo"), nullptr);

    KEOResource* font = manager->GetResource("menu_font");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->GetType(), KEO_RESOURCE_TYPE_FONT);
    EXPECT_EQ(font->GetFilename(), "menu.fnt");
    // Reading the catalogue creates; nothing is loaded before it is asked for.
    EXPECT_EQ(journal.loads, (std::vector<std::string>{"menu_font"}));
}

TEST_F(ResourceManagerTest, UnreadableCataloguesRegisterNothingAndSaySo) {
    struct Case {
        const char* name;
        const char* error;
    } cases[] = {
        {"absent.xml", "Could not find the resource catalogue"},
        {"malformed.xml", "Could not read the resource catalogue"},
        {"empty.xml", "Could not read the resource catalogue"},
    };
    for (const Case& c : cases) {
        std::string log = Read(c.name);
        EXPECT_TRUE(Contains(log, "[KEOResourceManager] ERROR  " + std::string(c.error))) << c.name << ": " << log;
        EXPECT_TRUE(Contains(log, c.name)) << log;
        // The closing line is logged after a failure as well, so it does not tell whether the
        // catalogue was read.
        EXPECT_TRUE(Contains(log, "...done!")) << log;
        // The journal is not cleared between the cases, so this covers the catalogues tried so
        // far.
        EXPECT_TRUE(journal.created.empty()) << c.name;
        EXPECT_EQ(manager->GetResource("a"), nullptr);
    }
}

TEST_F(ResourceManagerTest, LaterDuplicatesReplaceAndTheReplacedAreGone) {
    std::string log = Read("duplicates.xml");
    EXPECT_TRUE(Contains(log, "WARN   Resource id 'twice' is declared twice")) << log;
    EXPECT_TRUE(Contains(log, "WARN   Resource group 'game' is declared twice")) << log;
    KEOResource* twice = manager->GetResource("twice");
    ASSERT_NE(twice, nullptr);
    EXPECT_EQ(twice->GetFilename(), "second.png");
    // Exactly one object is gone, the one that was declared first. The manager deletes it when the
    // second takes over the id.
    EXPECT_EQ(journal.deleted, (std::vector<std::string>{"twice"}));
    // The replaced object is no longer a member of its group.
    EXPECT_EQ(MemberIds(manager->GetGroup("menu")), (std::vector<std::string>{"other"}));
    EXPECT_EQ(MemberIds(manager->GetGroup("game")), (std::vector<std::string>{"late"}));
    // Registering the same object again is not a duplicate.
    manager->AddResource("other", manager->GetResource("other"));
    // A null object for a known id is ignored. The checks below show that the registered resource
    // is neither deleted nor lost.
    manager->AddResource("other", nullptr);
    EXPECT_EQ(journal.deleted.size(), 1u);
    EXPECT_NE(manager->GetResource("other"), nullptr);
}

TEST_F(ResourceManagerTest, ADuplicateInsideOneGroupLeavesThatGroupToo) {
    std::string log = Read("duplicate-in-group.xml");
    EXPECT_TRUE(Contains(log, "WARN   Resource id 'twice' is declared twice")) << log;
    EXPECT_EQ(journal.deleted, (std::vector<std::string>{"twice"}));
    KEOResourceGroup* menu = manager->GetGroup("menu");
    ASSERT_NE(menu, nullptr);
    KEOResource* kept = manager->GetResource("twice");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetFilename(), "second.png");
    // Only live objects remain: the group holds the later declaration and the other one.
    const std::list<KEOResource*>& members = menu->GetResources();
    ASSERT_EQ(members.size(), 2u);
    // The group must point to the very object that the manager returns for the id. A pointer to
    // the replaced one would lead to freed memory.
    EXPECT_EQ(std::count(members.begin(), members.end(), kept), 1);
    journal.loads.clear();
    // Fetching "twice" above has already loaded it, so the group load has only "other" left to do.
    // It also visits each member, which would show a stale pointer.
    EXPECT_TRUE(manager->LoadGroup(menu));
    EXPECT_EQ(journal.loads, (std::vector<std::string>{"other"}));
}

TEST_F(ResourceManagerTest, ResourcesLoadOnFirstRequestAndAfterARelease) {
    Add("logo");
    EXPECT_NE(manager->GetResource("logo"), nullptr);
    EXPECT_NE(manager->GetResource("logo"), nullptr);
    EXPECT_EQ(journal.loads.size(), 1u);
    // Releasing frees the content but keeps the id registered, so the next request loads the same
    // resource a second time.
    manager->ReleaseResource("logo");
    EXPECT_FALSE(manager->GetResource("logo") == nullptr);
    EXPECT_EQ(journal.loads.size(), 2u);
    EXPECT_EQ(journal.frees, (std::vector<std::string>{"logo"}));

    // A resource that never counts as loaded is loaded on every request.
    Add("tune", "stream");
    manager->GetResource("tune");
    manager->GetResource("tune");
    EXPECT_EQ(std::count(journal.loads.begin(), journal.loads.end(), "tune"), 2);
}

TEST_F(ResourceManagerTest, UndeclaredIdsAreRememberedWithoutAResource) {
    EXPECT_FALSE(manager->HasResource("ghost"));
    EXPECT_EQ(manager->GetResource("ghost"), nullptr);
    // Asking for an unknown id leaves an empty entry behind. From then on HasResource answers true
    // although there is no object, so only GetResource tells whether one can be used.
    EXPECT_TRUE(manager->HasResource("ghost"));
    // An entry without an object, an id never asked for and an unknown group are all accepted, and
    // nothing is freed.
    manager->ReleaseResource("ghost");
    manager->ReleaseResource("never_asked");
    manager->ReleaseGroup("no_group");
    EXPECT_TRUE(journal.frees.empty());
    // The dump has to step over the empty entry. It names the entry and still counts it in the
    // total of 1.
    std::string log = Logged([&] { manager->DumpMemoryUsage(); });
    EXPECT_TRUE(Contains(log, "[KEOResourceManager] DEBUG  Resource:  ghost it->second is NULL!\n")) << log;
    EXPECT_TRUE(Contains(log, "Total # of resources:     1\n")) << log;
    // A later declaration of that id takes the empty entry without a warning.
    std::string added = Logged([&] { Add("ghost"); });
    EXPECT_EQ(added, "");
    EXPECT_NE(manager->GetResource("ghost"), nullptr);
}

// A damaged picture is asked for on every frame that shows it: it is read and named once.
TEST_F(ResourceManagerTest, AFailedLoadIsTriedAndLoggedOnceForTheRun) {
    Read("groups.xml");
    TestResource* broken = Add("board_broken", "fail");
    // Registering a resource puts it in no group. It is added to one here so that group release
    // and group load meet the failure too.
    manager->GetGroup("game")->AddResource(broken);
    const std::string error = "[KEOResourceManager] ERROR  Could not load resource 'board_broken'.\n";
    // A failed load still returns the object, not null, so callers have to ask IsLoaded before
    // they rely on its content.
    EXPECT_EQ(Logged([&] { EXPECT_EQ(manager->GetResource("board_broken"), broken); }), error);
    std::string later = Logged([&] {
        for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(manager->GetResource("board_broken"), broken);
        // Releasing must not wipe out the memory of the failure, or a damaged file would be read
        // and logged again after each release.
        manager->ReleaseResource("board_broken");
        EXPECT_EQ(manager->GetResource("board_broken"), broken);
        manager->ReleaseGroup("game");
        // A member that is known to have failed is passed over, and the group load still reports
        // success.
        EXPECT_TRUE(manager->LoadGroup(manager->GetGroup("game")));
        EXPECT_EQ(manager->GetResource("board_broken"), broken);
    });
    EXPECT_EQ(later, "");
    EXPECT_EQ(std::count(journal.loads.begin(), journal.loads.end(), "board_broken"), 1);
    EXPECT_FALSE(broken->IsLoaded());
    EXPECT_TRUE(broken->HasFailedToLoad());
    // The group's other members still load after their release.
    EXPECT_TRUE(manager->GetResource("board")->IsLoaded());

    // A failure first met by a group load is remembered the same way.
    TestResource* alsoBroken = Add("run_broken", "fail");
    manager->GetGroup("game")->AddResource(alsoBroken);
    EXPECT_EQ(Logged([&] { manager->LoadGroup(manager->GetGroup("game")); }),
              "[KEOResourceManager] ERROR  Could not load resource 'run_broken'.\n");
    EXPECT_EQ(Logged([&] { manager->GetResource("run_broken"); }), "");
}

// A track opens its stream on every request, and that open also fails while another track holds
// the stream: a failed track is tried again at its next request.
TEST_F(ResourceManagerTest, AFailedMusicTrackIsTriedAtEveryRequest) {
    // Only the kind differs from the failing resources above: for music the manager does not
    // remember a failure.
    TestResource* track = KEONEW TestResource("tune", "fail", KEO_RESOURCE_TYPE_MUSIC);
    manager->AddResource("tune", track);
    std::string log = Logged([&] {
        manager->GetResource("tune");
        manager->GetResource("tune");
    });
    EXPECT_EQ(std::count(journal.loads.begin(), journal.loads.end(), "tune"), 2);
    // The mark stays off after two failed loads, which is what lets the next request try again.
    EXPECT_FALSE(track->HasFailedToLoad());
    EXPECT_TRUE(Contains(log, "Could not load resource 'tune'.")) << log;
}

// A declaration that replaces a failed resource is a new object, tried on its own.
TEST_F(ResourceManagerTest, AReplacingDeclarationIsLoadedAfresh) {
    Add("logo", "fail");
    // Logged serves here only to keep the expected error out of the test output; its result is not
    // used.
    Logged([&] { manager->GetResource("logo"); });
    // The second Add makes the manager delete the first object, so a pointer kept from the first
    // call could no longer be used.
    Logged([&] { Add("logo", "ok"); });
    KEOResource* logo = manager->GetResource("logo");
    ASSERT_NE(logo, nullptr);
    EXPECT_TRUE(logo->IsLoaded());
}

TEST_F(ResourceManagerTest, GroupsLoadWhatIsMissingAndReleaseEverything) {
    Read("groups.xml");
    KEOResourceGroup* menu = manager->GetGroup("menu");
    manager->GetResource("button");
    // Drops the load of "button" from the journal, so that what follows comes from the group load
    // alone.
    journal.loads.clear();
    EXPECT_TRUE(manager->LoadGroup(menu));
    EXPECT_EQ(journal.loads, (std::vector<std::string>{"menu_font"}));
    journal.loads.clear();
    EXPECT_TRUE(manager->LoadGroup(menu));
    EXPECT_TRUE(journal.loads.empty());
    // A null group counts as having nothing to load and gives true, so a caller may pass on the
    // result of GetGroup unchecked.
    EXPECT_TRUE(manager->LoadGroup(nullptr));

    manager->ReleaseGroup("game");  // members freed whether loaded or not
    EXPECT_EQ(journal.frees, (std::vector<std::string>{"board", "run"}));
    manager->ReleaseGroup("menu");
    EXPECT_FALSE(manager->GetGroup("menu")->GetResources().front()->IsLoaded());
    // Released resources stay registered and load again.
    EXPECT_TRUE(manager->GetResource("button")->IsLoaded());
}

TEST_F(ResourceManagerTest, FreeAllDeletesResourcesAndGroups) {
    Read("groups.xml");
    // Adds an empty entry to the eight resources of the catalogue, so freeing has to cope with an
    // id that has no object.
    manager->GetResource("ghost");
    manager->FreeAllResources();
    EXPECT_EQ(journal.deleted.size(), 8u);
    // None of the eight was ever loaded, yet Free is called on each of them as well as the
    // destructor.
    EXPECT_EQ(journal.frees.size(), 8u);
    EXPECT_EQ(manager->GetGroup("menu"), nullptr);
    EXPECT_FALSE(manager->HasResource("logo"));
    EXPECT_FALSE(manager->HasResource("ghost"));
    EXPECT_EQ(manager->GetResource("logo"), nullptr);
}

TEST_F(ResourceManagerTest, MemoryDumpCountsLoadedResourcesByKind) {
    Read("groups.xml");
    // Six of the eight resources get loaded, and the request for "ghost" then adds an entry
    // without an object. That gives the 9 entries and 6 loaded ones of the dump.
    for (const char* id : {"logo", "button", "walk", "click", "menu_font", "tune"}) manager->GetResource(id);
    manager->GetResource("ghost");
    std::string log = Logged([&] { manager->DumpMemoryUsage(); });
    // The counts by kind add up to 5, not 6: "tune" is part of the loaded count and the total size
    // but has no line of its own. At 0.5 MB each, the two images make 1.00 MB.
    const char* expected =
        "[KEOResourceManager] DEBUG  =======================================\n"
        "[KEOResourceManager] DEBUG  RESOURCE STATS:\n"
        "[KEOResourceManager] DEBUG  =======================================\n"
        "[KEOResourceManager] DEBUG  Total # of resources:     9\n"
        "[KEOResourceManager] DEBUG  # of loaded resources:    6\n"
        "[KEOResourceManager] DEBUG  # of image resources:     2\n"
        "[KEOResourceManager] DEBUG  # of aniation resources:  1\n"
        "[KEOResourceManager] DEBUG  # of audio resources:     1\n"
        "[KEOResourceManager] DEBUG  # of font resources:      1\n"
        "[KEOResourceManager] DEBUG  Total size of resources:  3.00 MB\n"
        "[KEOResourceManager] DEBUG  Total size of images:     1.00 MB\n"
        "[KEOResourceManager] DEBUG  Total size of animations: 0.50 MB\n"
        "[KEOResourceManager] DEBUG  Total size of audio:      0.50 MB\n"
        "[KEOResourceManager] DEBUG  Total size of fonts:      0.50 MB\n"
        "[KEOResourceManager] DEBUG  =======================================\n";
    EXPECT_TRUE(Contains(log, expected)) << log;
    EXPECT_TRUE(Contains(log, "Resource:  ghost it->second is NULL!")) << log;
}

TEST_F(ResourceManagerTest, SharedManagerAndFactoryAreMadeAfreshAfterDeletion) {
    Read("groups.xml");
    EXPECT_EQ(platform.factoriesMade, 1);
    KEOResourceManager::DeleteResourceManager();
    // Deleting the manager deletes its resources as well, so no separate call to free them is
    // needed before it.
    EXPECT_EQ(journal.deleted.size(), 8u);
    manager = KEOResourceManager::SharedResourceManager();
    EXPECT_FALSE(manager->HasResource("logo"));
    Read("groups.xml");
    // The second manager asks the platform for a factory of its own and does not take over the one
    // that the first had used.
    EXPECT_EQ(platform.factoriesMade, 2);
    EXPECT_EQ(KEOResourceManager::SharedResourceManager(), manager);
}

TEST_F(ResourceManagerTest, WithoutAPlatformNothingIsRegistered) {
    // The manager already exists from the set-up, when a platform was installed. That the factory
    // is still missing below shows that it is asked for only when a catalogue is read.
    KEOFramework::SetPlatform("None", nullptr);
    std::string log = Read("groups.xml");
    EXPECT_TRUE(Contains(log, "ERROR  No resource factory")) << log;
    EXPECT_FALSE(manager->HasResource("logo"));
    // Null arguments are answered with false.
    EXPECT_FALSE(manager->LoadResources(nullptr, nullptr));
}

TEST(Resource, ElementConstructorTakesIdAndFilename) {
    TiXmlDocument document;
    // The three elements have both attributes, only an id, and none. An attribute that is absent
    // must come out as an empty string.
    document.Parse("<r><image id=\"a\" filename=\"a.png\"/><image id=\"b\"/><image/></r>");
    TiXmlElement* first = document.RootElement()->FirstChildElement();
    struct Case {
        TiXmlElement* element;
        const char* id;
        const char* file;
        // The expected kind, not the one passed in: every case passes the image kind, but without
        // an element the resource becomes a group.
        KEOResourceType type;
    } cases[] = {
        {first, "a", "a.png", KEO_RESOURCE_TYPE_IMAGE},
        {first->NextSiblingElement(), "b", "", KEO_RESOURCE_TYPE_IMAGE},
        {first->NextSiblingElement()->NextSiblingElement(), "", "", KEO_RESOURCE_TYPE_IMAGE},
        {nullptr, "", "", KEO_RESOURCE_TYPE_GROUP},
    };
    for (const Case& c : cases) {
        KEOResource r(c.element, KEO_RESOURCE_TYPE_IMAGE);
        EXPECT_EQ(r.GetId(), c.id);
        EXPECT_EQ(r.GetFilename(), c.file);
        EXPECT_EQ(r.GetType(), c.type);
        EXPECT_FALSE(r.IsLoaded());
        // The base class has no content of its own, so its Load succeeds with nothing to do and
        // its size is 0.
        EXPECT_TRUE(r.Load());
        EXPECT_EQ(r.Size(), 0u);
    }
}

}  // namespace
