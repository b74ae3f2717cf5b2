"use strict";
// The page in the chosen language: Greek, the program's own, or any language
// whose translations are built into the page (TRANSLATIONS, from the same
// files as the desktop's). The choice comes from the address (?lang=en), else
// from the last one made here, else Greek, whatever the browser's language.

// A text of the page in the program's own language, to be shown in the
// chosen one; the translators' tools collect it.
function translatable(context, source) {
  return { context, source };
}

const language = (() => {
  const OWN = "el";
  const KEPT = "wavebend.language";
  // A language's name in that language: its translation of the Greek name.
  const NAME = translatable("language", "Ελληνικά");
  const codes = [OWN, ...Object.keys(TRANSLATIONS).filter((code) => code !== OWN).sort()];
  let chosen = OWN;
  const shown = new Set();  // [node, attribute, text]: what a change of language re-sets

  const known = (code) => codes.includes(code);

  function text(said, code = chosen) {
    const words = (TRANSLATIONS[code] || {})[said.context] || {};
    return Object.hasOwn(words, said.source) ? words[said.source] : said.source;
  }

  function put(node, attribute, words) {
    if (attribute === "data" || attribute === "textContent") {
      node[attribute] = words;
    } else {
      node.setAttribute(attribute, words);
    }
  }

  // Shows the text in the node's attribute ("textContent", "data" of a text
  // node, or an attribute's name), now and after every change of language.
  function show(node, attribute, said) {
    shown.add([node, attribute, said]);
    put(node, attribute, text(said));
    return node;
  }

  // The table the program's toolkit takes: context, source, translation, each ended by a NUL.
  function entries(code) {
    const parts = [];
    for (const [context, words] of Object.entries(TRANSLATIONS[code] || {})) {
      for (const [source, translation] of Object.entries(words)) {
        parts.push(context, source, translation);
      }
    }
    return parts.map((part) => part + "\0").join("");
  }

  function keep(code) {
    try {
      localStorage.setItem(KEPT, code);
    } catch (error) {
      // A browser that keeps nothing for files: the choice lasts for this visit.
    }
  }

  function initial() {
    const asked = new URLSearchParams(location.search).get("lang");
    if (known(asked)) return asked;
    try {
      const kept = localStorage.getItem(KEPT);
      if (known(kept)) return kept;
    } catch (error) {
      // Nothing kept.
    }
    return OWN;
  }

  // The program speaks the language; retranslate: it shows its texts again
  // now, else it does so itself, having asked for the language.
  function tell(code, retranslate) {
    Module.withtext(code, (at, length) => Module.withtext(entries(code), (words, count) => {
      if (retranslate) {
        Module.call("wavebend_spoken", at, length, words, count, 1);
      } else {
        Module._wavebend_spoken(at, length, words, count, 0);
      }
    }));
  }

  function apply(code, retranslate = true) {
    chosen = code;
    document.documentElement.lang = code;
    tell(code, retranslate);
    for (const entry of shown) {
      const [node, attribute, said] = entry;
      if (node.isConnected) {
        put(node, attribute, text(said));
      } else {
        shown.delete(entry);
      }
    }
    const selector = document.getElementById("glossa");
    if (selector) selector.value = code;
  }

  // The choice made in the page: kept for the next visit, and in the address
  // where that names one, so that reloading keeps it too.
  function choose(code) {
    if (!known(code) || code === chosen) return;
    keep(code);
    // Only the language's part: the rest of the address stays as it was written.
    const address = new URL(location.href);
    const named = /(^\?|&)lang=[^&]*/g;
    if (named.test(address.search)) {
      address.search = address.search.replace(named, `$1lang=${code}`);
      history.replaceState(history.state, "", address);
    }
    apply(code);
  }

  // ΓΛΩΣΣΑ / LANGUAGE, in both languages whichever is chosen, so that anyone can find it.
  function selector() {
    const row = document.createElement("div");
    row.className = "row language noprint";
    const label = document.createElement("label");
    label.htmlFor = "glossa";
    label.textContent = "ΓΛΩΣΣΑ / LANGUAGE";
    const list = document.createElement("select");
    list.id = "glossa";
    for (const code of codes) {
      const option = document.createElement("option");
      option.value = code;
      option.lang = code;
      option.textContent = text(NAME, code);
      list.append(option);
    }
    list.addEventListener("change", () => choose(list.value));
    row.append(label, list);
    return row;
  }

  // After the program has started: the selector at the foot of the controls,
  // the page's own texts, and the language chosen.
  function start() {
    document.querySelector(".panel.form .controls").append(selector());
    show(document.getElementById("endingtitle"), "textContent", translatable("wavebend", "ΤΕΛΟΣ"));
    show(document.getElementById("again"), "textContent",
         translatable("web", "ΞΑΝΑ ΑΠΟ ΤΗΝ ΑΡΧΗ"));
    apply(initial());
  }

  // A lesson's set-up asks for a language: the page speaks it, as if chosen here.
  function speak(code) {
    if (!known(code)) return;
    keep(code);
    apply(code, false);
  }

  return { start, show, text, speak, codes: () => codes };
})();
