"use strict";
// The lesson tools of the page, beside the program's own controls: the normal
// and the angles, the pace, the media and their swap, the FRESNEL table and
// graph, full screen, saving and printing the picture, the guide.
const lessons = (() => {
  const json = (name, ...args) => JSON.parse(Module.UTF8ToString(Module["_" + name](...args)));
  const $ = (id) => document.getElementById(id);
  let media = null;
  let mode = 0;

  function element(tag, properties, ...children) {
    const made = document.createElement(tag);
    for (const [key, value] of Object.entries(properties || {})) {
      if (key.startsWith("aria-") || key === "role" || key === "for") {
        made.setAttribute(key, value);
      } else {
        made[key] = value;
      }
    }
    made.append(...children);
    return made;
  }

  // Sets a program's scroll bar as the user would.
  function setbar(id, value) {
    const bar = $(id);
    bar.value = value;
    bar.dispatchEvent(new Event("input", { bubbles: true }));
  }

  function checkrow(id, accessible, caption, change) {
    const box = element("input", { type: "checkbox", id, "aria-label": accessible });
    box.addEventListener("change", () => change(box.checked));
    return element("div", { className: "row" }, box, element("label", { for: id }, caption));
  }

  function build() {
    media = json("wavebend_media");
    const controls = document.querySelector("#rixotext .controls");
    const tools = element("div", { className: "lessons" });
    tools.append(checkrow("kathetos", "Δείξε κάθετη και γωνίες", "ΔΕΙΞΕ ΚΑΘΕΤΗ ΚΑΙ ΓΩΝΙΕΣ", drawmarks));

    const speed = element("input", { type: "range", id: "taxytita", min: 0, max: 12, step: 1,
                                     value: 12, "aria-label": "Ταχύτητα της κίνησης" });
    speed.addEventListener("input", () => Module.call("wavebend_pace", Number(speed.value)));
    tools.append(element("span", { className: "caption" }, "ΤΑΧΥΤΗΤΑ"), speed);

    const list = element("select", { id: "ylika", "aria-label": "Υλικά, πάνω → κάτω" },
                         element("option", { value: "-1" }, ""));
    media.pairs.forEach((pair, index) => list.append(element("option", { value: index }, pair.text)));
    list.addEventListener("change", () => {
      const value = Module._wavebend_pairvalue(Number(list.value));
      if (value > 0) setbar("n1overn2", value);
      showmedia();
    });
    tools.append(element("span", { className: "caption" }, "ΥΛΙΚΑ"), list,
                 element("span", { className: "caption small", id: "deiktes" }, media.indices));
    const swap = element("button", { type: "button", id: "antistrofi",
                                     "aria-label": "Αντιστροφή μέσων" }, "ΑΝΤΙΣΤΡΟΦΗ ΜΕΣΩΝ");
    swap.addEventListener("click", () => {
      setbar("n1overn2", Module._wavebend_swapped(Number($("n1overn2").value)));
    });
    tools.append(swap);
    tools.append(checkrow("fresnelcheck", "Δείξε πίνακα και γράφημα Fresnel",
                          "ΔΕΙΞΕ ΠΙΝΑΚΑ ΚΑΙ ΓΡΑΦΗΜΑ FRESNEL", (on) => {
                            $("fresnel").hidden = !on;
                            if (on) showfresnel();
                          }));
    const commands = element("div", { className: "commands noprint" });
    const command = (id, text, key, run) => {
      const button = element("button", { type: "button", id, title: key }, text);
      button.addEventListener("click", run);
      commands.append(button);
    };
    command("provoli", "ΟΛΗ Η ΟΘΟΝΗ", "F11", fullscreen);
    command("apothikefsi", "ΑΠΟΘΗΚΕΥΣΗ ΕΙΚΟΝΑΣ", "Ctrl+S", save);
    command("ektyposi", "ΕΚΤΥΠΩΣΗ", "Ctrl+P", () => window.print());
    command("voitheia", "ΒΟΗΘΕΙΑ", "F1", help);
    tools.append(commands);
    controls.append(tools);

    buildfresnel();
    buildprojector();
    const marks = element("canvas", { id: "marks", "aria-hidden": "true" });
    $("canvas").after(marks);
    new ResizeObserver(drawmarks).observe(marks);
    document.addEventListener("keydown", keys);
    document.addEventListener("fullscreenchange", () => {
      $("projector").hidden = !document.fullscreenElement;
      showprojector();
    });
    showmedia();
  }

  function showmedia() {
    const index = Module._wavebend_pairfor(Number($("n1overn2").value));
    $("ylika").value = String(index);
  }

  let lastmarks = "";
  function drawmarks() {
    const overlay = $("marks");
    if (!overlay) return;
    const ratio = window.devicePixelRatio || 1;
    const width = Math.round(overlay.clientWidth * ratio);
    const height = Math.round(overlay.clientHeight * ratio);
    const radius = 0.22 * Math.min(overlay.clientWidth, overlay.clientHeight);
    const text = $("kathetos").checked
      ? Module.UTF8ToString(Module._wavebend_marks(radius)) : "";
    // Most animation steps draw at the angles of the one before.
    const key = `${width}x${height} ${text}`;
    if (key === lastmarks) return;
    lastmarks = key;
    if (overlay.width !== width || overlay.height !== height) {
      overlay.width = width;
      overlay.height = height;
    }
    const context = overlay.getContext("2d");
    context.setTransform(ratio, 0, 0, ratio, 0, 0);
    context.clearRect(0, 0, overlay.clientWidth, overlay.clientHeight);
    if (text === "") return;
    const marks = JSON.parse(text);
    if (!marks || !marks.shown) return;
    const ink = "rgb(0, 110, 40)";
    const size = Math.max(11, Math.round(13 * Math.max(1, overlay.clientHeight / 400)));
    context.lineWidth = 2;
    context.strokeStyle = ink;
    context.setLineDash([8, 5]);
    context.beginPath();
    context.moveTo(marks.x, 0);
    context.lineTo(marks.x, overlay.clientHeight);
    context.stroke();
    context.setLineDash([]);
    context.font = `${size}px "DejaVu Sans", sans-serif`;
    context.textAlign = "center";
    context.textBaseline = "middle";
    for (const arc of marks.arcs) {
      const from = -arc.start * Math.PI / 180;
      const to = -(arc.start + arc.span) * Math.PI / 180;
      context.beginPath();
      context.strokeStyle = ink;
      context.arc(marks.x, marks.y, marks.radius, from, to, arc.span > 0);
      context.stroke();
      // Beyond the arc's middle, on its side of the normal.
      const middle = -(arc.start + arc.span / 2) * Math.PI / 180;
      const width = context.measureText(arc.label).width + 8;
      const reach = marks.radius + size * 1.2;
      const side = Math.cos(middle) < 0 ? -1 : 1;
      const x = marks.x + reach * Math.cos(middle) + side * width / 2;
      const y = marks.y + reach * Math.sin(middle);
      context.fillStyle = "rgba(255, 255, 225, 0.92)";
      context.fillRect(x - width / 2, y - size * 0.7, width, size * 1.4);
      context.fillStyle = "rgb(20, 20, 20)";
      context.fillText(arc.label, x, y);
    }
  }

  function buildfresnel() {
    const section = element("section", { className: "panel fresnel", id: "fresnel", hidden: true,
                                         "aria-labelledby": "fresnel-title" },
                            element("h2", { id: "fresnel-title" }, "FRESNEL"));
    const body = element("div", { className: "controls" });
    body.append(element("div", { className: "readouts", id: "fresnelreadouts" }));
    const table = element("table", { id: "fresneltable", "aria-label": "Πίνακας Fresnel" });
    const head = element("tr", {}, element("th", {}, ""),
                         ...["r", "t", "R (%)", "T (%)", "φ (°)"].map((h) => element("th", { scope: "col" }, h)));
    table.append(element("thead", {}, head), element("tbody"));
    body.append(table);
    const choice = element("div", { className: "row", role: "radiogroup", "aria-label": "ΓΡΑΦΗΜΑ" },
                           element("span", {}, "ΓΡΑΦΗΜΑ:"));
    ["ΠΛΑΤΟΣ", "ΕΝΕΡΓΕΙΑ", "ΦΑΣΗ"].forEach((caption, index) => {
      const id = ["amplitude", "energy", "phase"][index];
      const radio = element("input", { type: "radio", name: "graph", id, checked: index === 0 });
      radio.addEventListener("change", () => { mode = index; showfresnel(); });
      choice.append(element("label", { className: "radio" }, radio, caption));
    });
    body.append(choice, element("div", { id: "fresnelgraph" }));
    section.append(body);
    $("panels").append(section);
  }

  const SERIES = [["rₛ", "rₚ", "tₛ", "tₚ"], ["Rₛ", "Rₚ", "Tₛ", "Tₚ"], ["φ(rₛ)", "φ(rₚ)", "", ""]];
  const COLOURS = ["#c0392b", "#1f5fbf", "#c0392b", "#1f5fbf"];

  function showfresnel() {
    if ($("fresnel").hidden) return;
    const v = json("wavebend_fresnel", mode);
    const readouts = $("fresnelreadouts");
    readouts.replaceChildren(...[v.ratio, v.theta1, v.theta2, v.brewster, v.critical]
      .filter((t) => t !== null).map((t) => element("span", {}, t)));
    const body = $("fresneltable").tBodies[0];
    body.replaceChildren(...v.table.map((row, index) => element("tr", {},
      element("th", { scope: "row" }, ["s (⊥)", "p (∥)", "απόλωτο"][index]),
      ...row.map((cell) => element("td", {}, cell)))));
    $("fresnelgraph").replaceChildren(graph(v));
  }

  function graph(v) {
    const ns = "http://www.w3.org/2000/svg";
    const make = (tag, attributes, text) => {
      const made = document.createElementNS(ns, tag);
      for (const [key, value] of Object.entries(attributes)) made.setAttribute(key, value);
      if (text !== undefined) made.textContent = text;
      return made;
    };
    const [width, height, left, right, top, bottom] = [480, 300, 44, 70, 12, 36];
    const [low, high, tick] = v.range;
    const x = (deg) => left + (width - left - right) * deg / 90;
    const y = (value) => top + (height - top - bottom) * (high - value) / (high - low);
    const svg = make("svg", { viewBox: `0 0 ${width} ${height}`, role: "img",
                              "aria-label": "Γράφημα Fresnel", class: "graph" });
    for (let value = low; value <= high + 1e-9; value += tick) {
      svg.append(make("line", { x1: left, x2: width - right, y1: y(value), y2: y(value),
                                stroke: "#ddd" }));
      svg.append(make("text", { x: left - 4, y: y(value) + 4, "text-anchor": "end",
                                "font-size": 11 }, String(+value.toFixed(2)).replace(".", wavebend.decimalmark)));
    }
    for (let deg = 0; deg <= 90; deg += 10) {
      svg.append(make("text", { x: x(deg), y: height - bottom + 14, "text-anchor": "middle",
                                "font-size": 11 }, String(deg)));
    }
    svg.append(make("text", { x: (left + width - right) / 2, y: height - 4, "text-anchor": "middle",
                              "font-size": 12 }, "γωνία πρόσπτωσης θ₁ (°)"));
    svg.append(make("rect", { x: left, y: top, width: width - left - right,
                              height: height - top - bottom, fill: "none", stroke: "#555" }));
    const upright = (deg, label, colour) => {
      svg.append(make("line", { x1: x(deg), x2: x(deg), y1: top, y2: height - bottom,
                                stroke: colour, "stroke-dasharray": "4 3" }));
      svg.append(make("text", { x: x(deg) + 3, y: top + 12, "font-size": 11, fill: colour }, label));
    };
    upright(v.brewsterdeg, "θB", "#7a4d00");
    if (v.criticaldeg !== null) upright(v.criticaldeg, "θc", "#7a0050");
    v.lines.forEach((points, index) => {
      if (points.length === 0) return;
      svg.append(make("polyline", {
        points: points.map(([a, b]) => `${x(a).toFixed(2)},${y(b).toFixed(2)}`).join(" "),
        fill: "none", stroke: COLOURS[index], "stroke-width": 2,
        "stroke-dasharray": index >= 2 ? "6 4" : "none" }));
      svg.append(make("text", { x: width - right + 8, y: top + 14 + 16 * index, "font-size": 12,
                                fill: COLOURS[index] }, SERIES[mode][index]));
    });
    svg.append(make("line", { x1: x(v.at), x2: x(v.at), y1: top, y2: height - bottom,
                              stroke: "#000", "stroke-width": 1.5 }));
    return svg;
  }

  function buildprojector() {
    const box = element("div", { id: "projector", hidden: true, "aria-live": "polite" });
    document.querySelector("#rixo .picture").append(box);
  }

  // The number a read-out ends with, as shown.
  const valueof = (text) => text.slice(Math.max(text.lastIndexOf("="), text.lastIndexOf(" ")) + 1).trim();

  function showprojector() {
    const box = $("projector");
    if (!box || box.hidden) return;
    const lines = [
      "ΓΩΝΙΑ ΠΡΟΣΠΤΩΣΗΣ " + valueof($("Text1").value) + "°",
      "n2/n1 = " + valueof($("Label4").textContent),
      "ΑΝΑΚΛΩΜΕΝΟ " + valueof($("Label1").textContent) + " %",
      "ΔΙΑΘΛΩΜΕΝΟ " + valueof($("Label2").textContent) + " %",
    ];
    if (!$("Label5").hidden) lines.push("ΚΡΙΣΙΜΗ ΓΩΝΙΑ " + valueof($("Label5").textContent) + "°");
    box.replaceChildren(...lines.map((line) => element("div", {}, line)));
  }

  function fullscreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else {
      $("rixo").requestFullscreen().catch(() => {});
    }
  }

  function keys(event) {
    if (event.key === "F11") { event.preventDefault(); fullscreen(); return; }
    if (event.key === "F1") { event.preventDefault(); help(); return; }
    if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === "s") {
      event.preventDefault();
      save();
      return;
    }
    if (!document.fullscreenElement || event.ctrlKey || event.altKey || event.metaKey) return;
    if (document.activeElement && document.activeElement.closest("[role=menubar]")) return;
    const step = { ArrowLeft: ["prosptosi", -1], ArrowRight: ["prosptosi", 1],
                   ArrowDown: ["n1overn2", -1], ArrowUp: ["n1overn2", 1] }[event.key];
    if (!step) return;
    event.preventDefault();
    setbar(step[0], Number($(step[0]).value) + step[1]);
  }

  function save() {
    const picture = $("canvas");
    const copy = element("canvas", { width: picture.width, height: picture.height });
    const context = copy.getContext("2d");
    context.drawImage(picture, 0, 0);
    if ($("kathetos").checked) context.drawImage($("marks"), 0, 0, copy.width, copy.height);
    copy.toBlob((blob) => {
      const link = element("a", { href: URL.createObjectURL(blob), download: "wavebend.png" });
      document.body.append(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    }, "image/png");
  }

  // The README's guide, the same source as the desktop's help window.
  function help() {
    let dialog = $("help");
    if (!dialog) {
      dialog = element("dialog", { id: "help", "aria-label": "Βοήθεια" });
      const close = element("button", { type: "button", id: "helpclose" }, "ΚΛΕΙΣΙΜΟ");
      close.addEventListener("click", () => dialog.close());
      dialog.append(close, element("div", { className: "guide", role: "document",
                                            "aria-label": "Οδηγός χρήσης" }, ...markdown(GUIDE)));
      document.body.append(dialog);
    }
    if (!dialog.open) dialog.showModal();
  }

  // Enough of Markdown for the guide: headings, paragraphs, lists, bold.
  function markdown(text) {
    const inline = (line) => {
      const made = document.createDocumentFragment();
      line.split(/(\*\*[^*]+\*\*)/).forEach((part) => {
        made.append(part.startsWith("**") ? element("strong", {}, part.slice(2, -2)) : part);
      });
      return made;
    };
    // Lines first gathered into blocks: bold may run over a line's end.
    const blocks = [];
    let open = null;  // the paragraph or list item still taking lines
    for (const raw of text.split("\n")) {
      const line = raw.trim();
      const heading = /^(#{2,4}) (.*)$/.exec(line);
      const item = /^- (.*)$/.exec(line);
      if (heading) {
        blocks.push({ tag: "h" + heading[1].length, text: heading[2] });
        open = null;
      } else if (item) {
        const last = blocks[blocks.length - 1];
        if (!last || last.tag !== "ul") blocks.push({ tag: "ul", items: [] });
        open = { text: item[1] };
        blocks[blocks.length - 1].items.push(open);
      } else if (line === "") {
        open = null;
      } else if (open && (open.tag === "p" || /^\s/.test(raw))) {
        open.text += " " + line;
      } else {
        blocks.push(open = { tag: "p", text: line });
      }
    }
    return blocks.map((block) => block.tag === "ul"
      ? element("ul", {}, ...block.items.map((i) => element("li", {}, inline(i.text))))
      : element(block.tag, {}, inline(block.text)));
  }

  // After the program's start-up (0), a step (1) or a diagram (2).
  function changed(event) {
    drawmarks();
    if (event === 1) return;
    showmedia();
    showfresnel();
    showprojector();
  }

  return { build, changed };
})();
