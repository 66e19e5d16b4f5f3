"""The episodes of the game-play scene. Each has its own house (built from the shared library of
house.py, furniture.py and people.py), its people, its level templates and the adults the level
spawner places in its levels. make_house.py writes them all into "GamePlay"; the scene's
`EpisodeSet` objects switch on the played episode's house and people and switch off the others'."""
from dataclasses import dataclass, field
from typing import Callable, List, Optional

from bramble_house import bramble_house
from episode2 import CATCH_LINES as BRAMBLE_CATCH, her_people, level_templates as episode2_levels
from episode2_more import levels as episode2_more_levels
import episode3
from house import house
from levels import level_templates
from mystery_house import mystery_house
from people import owner, soldier
from scene import obj


def parents_people():
    return [obj("Mom", (-7, 0, 12), prefab="Mom"), obj("Dad", (0, 0, -4), prefab="Dad")]


@dataclass
class Episode:
    number: int
    house: Callable[[], dict]          # the house's root object (named after the house)
    people: Callable[[], List[dict]]   # root objects of its adults and other characters
    levels: Callable[[], List[dict]]   # its level templates, in play order (names unique in the scene)
    mom: Optional[str] = None          # the adults the spawner places: None keeps the spawner's own
    dad: Optional[str] = None
    mom_catch: List[str] = field(default_factory=list)  # their catch lines: empty keeps the spawner's
    dad_catch: List[str] = field(default_factory=list)
    others: List[str] = field(default_factory=list)     # more root objects of this episode alone
    prefabs: Callable[[], dict] = dict                   # its people's prefabs, by name


EPISODES = [
    Episode(1, house, parents_people, level_templates, others=["Indoors"]),
    # Mrs. Bramble takes the spawner's Mom slot; her levels leave Dad out.
    Episode(2, bramble_house, her_people, lambda: episode2_levels() + episode2_more_levels(), mom="Neighbor", mom_catch=BRAMBLE_CATCH),
    Episode(3, mystery_house, episode3.people, episode3.level_templates, mom="Owner", dad="Soldier",
            mom_catch=["voice_catch_owner_1", "voice_catch_owner_2"],
            dad_catch=["voice_catch_soldier_1", "voice_catch_soldier_2"],
            prefabs=lambda: {"Owner": owner(), "Soldier": soldier()}),
]


def episode_sets(houses, people):
    """The "Episodes" object: one `EpisodeSet` per episode over its house, people and others."""
    sets = []
    for episode, its_house, its_people in zip(EPISODES, houses, people):
        comp = {"type": "EpisodeSet", "episode": episode.number,
                "objects": [its_house["name"]] + [p["name"] for p in its_people] + episode.others}
        for slot, name in (("Mom", episode.mom), ("Dad", episode.dad)):
            if name:
                comp[slot] = name
        if episode.mom_catch:
            comp["momCatchClip"] = episode.mom_catch
        if episode.dad_catch:
            comp["dadCatchClip"] = episode.dad_catch
        sets.append(obj("Episode%d" % episode.number, comps=[comp]))
    return obj("Episodes", children=sets)
